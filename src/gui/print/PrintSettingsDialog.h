#pragma once

#include "core/common/UserDialogs.h"
#include "core/print/PrintBoxRules.h"
#include "core/print/PrintSettings.h"
#include "core/schedule/ItemTexts.h"
#include "gui/print/PrintFileChooser.h"

#include <QDialog>
#include <QPointer>

class CommandContext;
class PrintPreviewWindow;
class PrintTextBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

// Form7, the print settings dialog: the page's settings on three tabs, printing, the preview and
// the print settings file. It is made afresh for each opening, so settings outlive it only in a
// print settings file. It cannot be closed from its title bar or with Escape, only with 終了.
class PrintSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintSettingsDialog(CommandContext &context);
    ~PrintSettingsDialog() override;

    // What the controls hold; the multi-line boxes' lines are separated by CR LF.
    PrintSettings settings() const;
    // Puts the settings into the controls, the enabling rules with them.
    void showSettings(const PrintSettings &settings);

public slots:
    // 印刷: the page to the system's printer, or to a PDF file when there is no printer.
    void print();
    // プレビュー: the page on a new preview window, shown modally over the dialog.
    void preview();
    // 印刷設定データを保存
    void saveSettingsFile();
    // 印刷設定データを開く
    void loadSettingsFile();
    // Escape and the window system's close request land here; neither may close the dialog.
    void reject() override {}
    // Every way of closing ends the preview too.
    void done(int result) override;

private:
    void buildControls();
    QWidget *buildEnvironmentTab();
    QWidget *buildHeaderTab();
    QWidget *buildOptionsTab();
    QMenuBar *buildMenus();
    PrintTextBox *addBox(PrintBoxRules::Box box, QWidget *parent, const char *name,
                         Qt::Alignment alignment);
    QPlainTextEdit *addMultiLineBox(QWidget *parent, const char *name);
    void applyEnabling();
    void moveOnFrom(PrintBoxRules::Box box);
    QWidget *widgetOf(PrintBoxRules::Box box) const;
    ItemTexts items() const;
    // The page fitted to the printer's paper, with the margin held to it shown in its box.
    QSizeF fitToPaper(QPrinter &printer, PrintSettings &settings);

    CommandContext &m_context;
    PrintFileChooser m_files;
    QPointer<PrintPreviewWindow> m_previewWindow;

    QTabWidget *m_tabs = nullptr;
    // ヘッダー
    QCheckBox *m_titleOn = nullptr;
    PrintTextBox *m_title = nullptr;
    QCheckBox *m_dateOn = nullptr;
    PrintTextBox *m_year = nullptr;
    PrintTextBox *m_month = nullptr;
    PrintTextBox *m_day = nullptr;
    QCheckBox *m_freeTextOn = nullptr;
    QPlainTextEdit *m_freeText = nullptr;
    // 環境設定
    QComboBox *m_paperSize = nullptr;
    PrintTextBox *m_topMargin = nullptr;
    PrintTextBox *m_margin = nullptr;
    PrintTextBox *m_copies = nullptr;
    QRadioButton *m_small = nullptr;
    QRadioButton *m_medium = nullptr;
    QRadioButton *m_large = nullptr;
    QSlider *m_blackDensity = nullptr;
    QLabel *m_blackDensityValue = nullptr;
    // オプション
    QCheckBox *m_rulesOn = nullptr;
    QCheckBox *m_checkColumnOn = nullptr;
    QCheckBox *m_fixedStringsOn = nullptr;
    QPlainTextEdit *m_fixedStrings = nullptr;
    QComboBox *m_lineSpacing = nullptr;
    PrintTextBox *m_spareRows = nullptr;

    QPushButton *m_close = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_print = nullptr;
};
