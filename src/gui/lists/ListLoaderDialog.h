#pragma once

#include "core/lists/DateNamedList.h"

#include <QDialog>

class CommandContext;
class QCheckBox;
class QComboBox;
class QDate;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Form3, the list loader: a month view of the date-named lists in the program folder, from which
// a day's list is opened into the schedule or deleted. It is closed only with 閉じる or by
// opening a list.
class ListLoaderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListLoaderDialog(CommandContext &context);

    // The month of the listing on show; 削除 and 開く act on it whatever the lists say now.
    int listingYear() const { return m_listingYear; }
    int listingMonth() const { return m_listingMonth; }

public slots:
    void buildListing();
    void deleteSelected();
    void openSelected();
    // Escape and the window system's close request land here; neither may close the dialog.
    void reject() override {}

private:
    void buildControls();
    // Lists the month chosen in the two lists and makes it the listing month.
    void fillListing();
    void onlyDaysWithListToggled(bool on);
    void weekLinesToggled(bool on);
    // Checks the selection; the day it names, or 0 after the error box has been shown.
    int selectedDay(const QString &noSelectionText);
    // The listing month's list of that day.
    DateNamedList listOf(int day) const;

    CommandContext &m_context;
    int m_listingYear = 0;
    int m_listingMonth = 0;

    QComboBox *m_years = nullptr;
    QComboBox *m_months = nullptr;
    QPushButton *m_listUp = nullptr;
    QCheckBox *m_onlyDaysWithList = nullptr;
    QCheckBox *m_weekLines = nullptr;
    QRadioButton *m_mondayWeeks = nullptr;
    QRadioButton *m_sundayWeeks = nullptr;
    QGroupBox *m_frame = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_close = nullptr;
    QPlainTextEdit *m_explanation = nullptr;
};
