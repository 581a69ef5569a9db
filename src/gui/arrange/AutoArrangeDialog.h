#pragma once

#include "core/arrange/ArrangeSession.h"
#include "core/arrange/AutoArrange.h"

#include <QDialog>
#include <array>

class CommandContext;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class RatingGroup;

// Form4: the user rates every pending item on three scales and chooses a weighting; 実行 reorders
// the main window's pending items by score. The ratings live in the session only, so every
// opening starts from 3, 3, 3. The command that opens it has put the active item at the top of
// the pending items beforehand.
class AutoArrangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AutoArrangeDialog(CommandContext &context);

    const ArrangeSession &session() const { return m_session; }

public slots:
    // 前へ, 次へ: one item up or down, no wrap-around.
    void showPrevious();
    void showNext();
    // 実行: asks first at the high assist level; a No keeps the dialog open.
    void run();

private:
    struct RatingRow
    {
        AutoArrange::Scale scale = AutoArrange::Scale::Deadline;
        QLabel *caption = nullptr;
        RatingGroup *ratings = nullptr;
        QLabel *arrow = nullptr;
    };

    void buildControls();
    RatingRow makeRow(AutoArrange::Scale scale, const QString &name, const QString &caption,
                      const QString &arrow);
    void rate(AutoArrange::Scale scale, int rating);
    void selectionMoved(int row);
    // The list's selection and the label colours follow the session.
    void showSession();

    CommandContext &m_context;
    ArrangeSession m_session;
    QListView *m_list = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    std::array<RatingRow, 3> m_rows;
    QComboBox *m_modes = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_run = nullptr;
};
