/*
 * Builds the print settings dialog's three tabs, menu bar and buttons, and moves settings between
 * the controls and PrintSettings values: settings() reads every control into one, and
 * showSettings() writes one back and then reapplies the enabling rules. The actions all start from
 * settings(). The check boxes feed PrintBoxRules::enabling, Enter in a PrintTextBox asks
 * PrintBoxRules::enterTarget where the focus goes, and 印刷, プレビュー and the settings file commands
 * read the controls at the moment they run. Printing and previewing both fit the page to the
 * printer's paper and write the resulting margin back into its box. The close button and the 終了
 * menu entry go through done(), which first ends a preview still open.
 */
#include "gui/print/PrintSettingsDialog.h"

#include "core/print/PaperSizes.h"
#include "core/print/PrintPreparation.h"
#include "core/print/PrintSettingsFile.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/platform/AccessibleRole.h"
#include "gui/platform/FixedDialogFrame.h"
#include "gui/platform/ScreenTwips.h"
#include "gui/print/PagePrinter.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintTextBox.h"
#include "gui/print/PrinterSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Box = PrintBoxRules::Box;

// The dialog as it was designed, in twips; it grows where its texts need more room.
constexpr int designedWidth = 6105;
// 6105 by 5115 twips is about 4.24 by 3.55 inches. The constructor takes the larger of this and
// the layout's size hint in each direction.
constexpr int designedHeight = 5115;

// The line break of settings text as stored, as opposed to the LF the boxes use.
const QString crLf = QStringLiteral("\r\n");

// The boxes break lines with LF; the settings and the file with CR LF.
QString boxText(const QString &recordText)
{
    QString text = recordText;
    // CR LF must be replaced first: replacing lone CRs first would turn each CR LF into two line
    // breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(crLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString recordText(const QPlainTextEdit *box)
{
    QString text = box->toPlainText();
    // Every LF the box holds becomes CR LF, so a text passed through boxText and back comes out
    // with CR LF throughout.
    text.replace(QLatin1Char('\n'), crLf);
    return text;
}

// A caption; the box it stands by takes its name from it for a screen reader.
QLabel *label(const QString &text, QWidget *parent, QWidget *buddy = nullptr)
{
    auto *caption = new QLabel(text, parent);
    // A null buddy leaves the caption standing alone, as for the headings that name no single box.
    caption->setBuddy(buddy);
    return caption;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(CommandContext &context)
    : QDialog(context.view().dialogParent()), m_context(context),
      m_files(context.dialogs(), context.programFolder().path())
{
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::None);
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("ZUMok -印刷-"));
    setModal(true);
    // The controls must all exist before showSettings fills them and before the size is measured.
    buildControls();

    // Starts from PrintSettings::initial, built from the schedule's current list path and the
    // clock's date. showSettings also sets the enabling.
    showSettings(
        PrintSettings::initial(context.schedule().currentListPath(), context.clock().now().date()));

    // The size must be known before the dialog is centred, which happens before it is shown.
    ensurePolished();
    layout()->activate();
    // Each dimension separately takes the larger of the hint and the designed size, so longer
    // texts widen the dialog but it never shrinks below its design. The fixed size also keeps the
    // user from resizing it.
    setFixedSize(sizeHint().expandedTo(
        QSize(ScreenTwips::toPixels(designedWidth), ScreenTwips::toPixels(designedHeight))));
    // Set before the dialog is shown, so the focus is on 印刷 when it appears.
    m_print->setFocus();
}

PrintSettingsDialog::~PrintSettingsDialog() = default;

void PrintSettingsDialog::buildControls()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The panel is the Tab key's stop for its tab bar, so a screen reader meets it first.
    AccessibleRole::set(m_tabs, QAccessible::Grouping);
    m_tabs->setAccessibleName(QStringLiteral("印刷の設定"));
    m_tabs->addTab(buildEnvironmentTab(), QStringLiteral("環境設定"));
    m_tabs->addTab(buildHeaderTab(), QStringLiteral("ヘッダー"));
    m_tabs->addTab(buildOptionsTab(), QStringLiteral("オプション"));
    // The dialog opens on the ヘッダー tab, index 1 of the three just added.
    m_tabs->setCurrentIndex(1);

    m_close = new QPushButton(QStringLiteral("終了(&E)"), this);
    m_close->setObjectName(QStringLiteral("Command3"));
    m_previewButton = new QPushButton(QStringLiteral("プレビュー(&P)"), this);
    m_previewButton->setObjectName(QStringLiteral("Command2"));
    m_print = new QPushButton(QStringLiteral("印刷(&O)"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    auto *buttons = new QHBoxLayout;
    // The three buttons share the row equally, with stretch 1 each, in the order 終了, プレビュー, 印刷.
    for (QPushButton *button : {m_close, m_previewButton, m_print}) {
        // Enter belongs to the boxes; no button is pressed by it.
        button->setAutoDefault(false);
        buttons->addWidget(button, 1);
    }
    // Calls done directly, since reject is overridden to do nothing.
    connect(m_close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_previewButton, &QPushButton::clicked, this, &PrintSettingsDialog::preview);
    connect(m_print, &QPushButton::clicked, this, &PrintSettingsDialog::print);

    auto *layout = new QVBoxLayout(this);
    // setMenuBar puts the bar at the top of the dialog, above the tabs.
    layout->setMenuBar(buildMenus());
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // Tab runs through 終了, プレビュー and 印刷 in the same order as on screen.
    setTabOrder(m_close, m_previewButton);
    setTabOrder(m_previewButton, m_print);
}

PrintTextBox *PrintSettingsDialog::addBox(Box box, QWidget *parent, const char *name,
                                          Qt::Alignment alignment)
{
    auto *edit = new PrintTextBox(box, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(alignment);
    // Enter in any one-line box reaches moveOnFrom with that box's rule identity, which picks the
    // next stop.
    connect(edit, &PrintTextBox::enterPressed, this, &PrintSettingsDialog::moveOnFrom);
    return edit;
}

QPlainTextEdit *PrintSettingsDialog::addMultiLineBox(QWidget *parent, const char *name)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Lines never wrap, and both scroll bars stay visible even when there is nothing to scroll.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    return edit;
}

QWidget *PrintSettingsDialog::buildEnvironmentTab()
{
    auto *page = new QWidget;
    m_paperSize = new QComboBox(page);
    m_paperSize->setObjectName(QStringLiteral("Combo2"));
    // The combo's index is what settings() stores as paperSize, so the entries keep the order of
    // PaperSizes::all(). PrinterSetup::pageSizeFor maps that index back through
    // PaperSizes::forIndex.
    for (const PaperSizes::Paper &paper : PaperSizes::all())
        m_paperSize->addItem(paper.name);

    m_topMargin = addBox(Box::TopMargin, page, "Text7", Qt::AlignRight);
    m_margin = addBox(Box::Margin, page, "Text8", Qt::AlignRight);
    m_copies = addBox(Box::Copies, page, "Text10", Qt::AlignRight);

    // The three sizes are one group to a screen reader, named as the label beside them.
    auto *sizeGroup = new QWidget(page);
    sizeGroup->setObjectName(QStringLiteral("textSizes"));
    AccessibleRole::set(sizeGroup, QAccessible::Grouping);
    sizeGroup->setAccessibleName(QStringLiteral("文字サイズ"));
    m_small = new QRadioButton(QStringLiteral("小"), sizeGroup);
    m_small->setObjectName(QStringLiteral("Option1"));
    m_medium = new QRadioButton(QStringLiteral("中"), sizeGroup);
    m_medium->setObjectName(QStringLiteral("Option2"));
    m_large = new QRadioButton(QStringLiteral("大"), sizeGroup);
    m_large->setObjectName(QStringLiteral("Option3"));

    m_blackDensity = new QSlider(Qt::Horizontal, page);
    m_blackDensity->setObjectName(QStringLiteral("Slider1"));
    // The slider's range bounds the black density. setValue in showSettings clamps any value
    // outside it.
    m_blackDensity->setRange(0, PrintSettings::maxBlackDensity);
    m_blackDensity->setSingleStep(1);
    m_blackDensity->setPageStep(16);
    m_blackDensityValue = new QLabel(page);
    m_blackDensityValue->setObjectName(QStringLiteral("Label7"));
    // Room for "255" whatever the value, so the slider does not move as it changes.
    m_blackDensityValue->setMinimumWidth(
        m_blackDensityValue->fontMetrics().horizontalAdvance(QStringLiteral("2555")));
    connect(m_blackDensity, &QSlider::valueChanged, m_blackDensityValue,
            [this](int value) { m_blackDensityValue->setText(QString::number(value)); });

    // 1000 twips, about 0.69 inch, for each of the three numeric boxes.
    const int boxWidth = ScreenTwips::toPixels(1000);
    for (QWidget *box : {static_cast<QWidget *>(m_topMargin), static_cast<QWidget *>(m_margin),
                         static_cast<QWidget *>(m_copies)})
        box->setFixedWidth(boxWidth);

    auto *grid = new QGridLayout(page);
    grid->addWidget(label(QStringLiteral("用紙サイズ："), page, m_paperSize), 0, 0);
    grid->addWidget(m_paperSize, 0, 1, Qt::AlignLeft);
    grid->addWidget(label(QStringLiteral("余白サイズ"), page), 1, 0);
    // The two margins stand indented under their heading.
    auto *margins = new QHBoxLayout;
    margins->addSpacing(ScreenTwips::toPixels(240));
    margins->addWidget(label(QStringLiteral("上部："), page, m_topMargin));
    margins->addWidget(m_topMargin);
    margins->addSpacing(ScreenTwips::toPixels(200));
    margins->addWidget(label(QStringLiteral("左右部："), page, m_margin));
    margins->addWidget(m_margin);
    margins->addStretch();
    // The margins row spans all three columns, so the indented pair is not squeezed into column 0.
    grid->addLayout(margins, 2, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("部数："), page, m_copies), 3, 0);
    grid->addWidget(m_copies, 3, 1, Qt::AlignLeft);
    grid->addWidget(label(QStringLiteral("文字サイズ："), page), 4, 0);
    auto *sizes = new QHBoxLayout(sizeGroup);
    sizes->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *option : {m_small, m_medium, m_large})
        sizes->addWidget(option);
    sizes->addStretch();
    grid->addWidget(sizeGroup, 4, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("黒濃度："), page, m_blackDensity), 5, 0);
    grid->addWidget(m_blackDensity, 5, 1);
    grid->addWidget(m_blackDensityValue, 5, 2);
    // Column 1 takes the spare width, so the slider grows with the dialog. The empty row 6 takes
    // the spare height, which keeps the rows at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget *PrintSettingsDialog::buildHeaderTab()
{
    auto *page = new QWidget;
    m_titleOn = new QCheckBox(QStringLiteral("タイトルを出力(&T)"), page);
    m_titleOn->setObjectName(QStringLiteral("Check1"));
    m_title = addBox(Box::Title, page, "Text1", Qt::AlignLeft);
    m_dateOn = new QCheckBox(QStringLiteral("日付を出力(&D)"), page);
    m_dateOn->setObjectName(QStringLiteral("Check2"));
    m_year = addBox(Box::Year, page, "Text4", Qt::AlignCenter);
    m_month = addBox(Box::Month, page, "Text5", Qt::AlignCenter);
    m_day = addBox(Box::Day, page, "Text6", Qt::AlignCenter);
    // Not Alt+F: that opens the file menu.
    m_freeTextOn = new QCheckBox(QStringLiteral("フリーテキストを出力(&X)"), page);
    m_freeTextOn->setObjectName(QStringLiteral("Check3"));
    m_freeText = addMultiLineBox(page, "Text2");
    // The boxes under the check boxes are named by what they hold.
    m_title->setAccessibleName(QStringLiteral("タイトル"));
    m_freeText->setAccessibleName(QStringLiteral("フリーテキスト"));

    // Fixed widths keep the date boxes short, with the year box wider than the month and day
    // boxes.
    m_year->setFixedWidth(ScreenTwips::toPixels(800));
    m_month->setFixedWidth(ScreenTwips::toPixels(500));
    m_day->setFixedWidth(ScreenTwips::toPixels(500));
    auto *date = new QHBoxLayout;
    date->addWidget(m_year);
    date->addWidget(label(QStringLiteral("年"), page, m_year));
    date->addWidget(m_month);
    date->addWidget(label(QStringLiteral("月"), page, m_month));
    date->addWidget(m_day);
    date->addWidget(label(QStringLiteral("日"), page, m_day));
    date->addStretch();

    auto *column = new QVBoxLayout(page);
    column->addWidget(m_titleOn);
    column->addWidget(m_title);
    column->addWidget(m_dateOn);
    column->addLayout(date);
    column->addWidget(m_freeTextOn);
    column->addWidget(m_freeText, 1);

    // Each toggle recomputes the enabling from the whole of settings(), not just the box under
    // that check box.
    for (QCheckBox *check : {m_titleOn, m_dateOn, m_freeTextOn})
        connect(check, &QCheckBox::toggled, this, &PrintSettingsDialog::applyEnabling);
    return page;
}

QWidget *PrintSettingsDialog::buildOptionsTab()
{
    auto *page = new QWidget;
    m_rulesOn = new QCheckBox(QStringLiteral("罫線を出力(&L)"), page);
    m_rulesOn->setObjectName(QStringLiteral("Check4"));
    m_checkColumnOn = new QCheckBox(QStringLiteral("チェック欄を出力(&C)"), page);
    m_checkColumnOn->setObjectName(QStringLiteral("Check5"));
    m_fixedStringsOn = new QCheckBox(QStringLiteral("定型文字列を出力(&T)"), page);
    m_fixedStringsOn->setObjectName(QStringLiteral("Check6"));
    m_fixedStrings = addMultiLineBox(page, "Text3");
    m_fixedStrings->setAccessibleName(QStringLiteral("定型文字列"));
    m_lineSpacing = new QComboBox(page);
    m_lineSpacing->setObjectName(QStringLiteral("Combo1"));
    m_lineSpacing->addItems(PrintSettings::lineSpacingLabels());
    m_spareRows = addBox(Box::SpareRows, page, "Text9", Qt::AlignRight);
    m_spareRows->setFixedWidth(ScreenTwips::toPixels(700));

    auto *checks = new QHBoxLayout;
    checks->addWidget(m_rulesOn);
    checks->addWidget(m_checkColumnOn);
    checks->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(label(QStringLiteral("行間隔："), page, m_lineSpacing));
    bottom->addWidget(m_lineSpacing);
    bottom->addSpacing(ScreenTwips::toPixels(300));
    bottom->addWidget(label(QStringLiteral("予備出力："), page, m_spareRows));
    bottom->addWidget(m_spareRows);
    bottom->addWidget(label(QStringLiteral("個"), page));
    bottom->addStretch();

    auto *column = new QVBoxLayout(page);
    column->addLayout(checks);
    column->addWidget(m_fixedStringsOn);
    column->addWidget(m_fixedStrings, 1);
    column->addLayout(bottom);

    // Only this check box triggers enabling on this tab; 罫線 and チェック欄 are not connected to
    // anything in this dialog.
    connect(m_fixedStringsOn, &QCheckBox::toggled, this, &PrintSettingsDialog::applyEnabling);
    return page;
}

QMenuBar *PrintSettingsDialog::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menu"));
    // The slot may be a member function of this dialog or a lambda. Passing this as the context
    // ties the connection's lifetime to the dialog.
    auto addEntry = [this](QMenu *menu, const char *name, const QString &caption, auto slot) {
        QAction *entry = menu->addAction(caption);
        entry->setObjectName(QString::fromLatin1(name));
        connect(entry, &QAction::triggered, this, slot);
        return entry;
    };

    QMenu *file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("fairu"));
    addEntry(file, "psdopen", QStringLiteral("印刷設定データを開く(&O)"),
             &PrintSettingsDialog::loadSettingsFile);
    addEntry(file, "psdhozon", QStringLiteral("印刷設定データを保存(&H)"),
             &PrintSettingsDialog::saveSettingsFile);
    file->addSeparator();
    // Like the 終了 button, this calls done directly.
    addEntry(file, "syuryo", QStringLiteral("終了(&E)"), [this] { done(QDialog::Rejected); });

    QMenu *run = bar->addMenu(QStringLiteral("実行(&R)"));
    run->setObjectName(QStringLiteral("jikkou"));
    // The 実行 entries call the same slots as the buttons.
    addEntry(run, "preview", QStringLiteral("プレビュー(&P)"), &PrintSettingsDialog::preview);
    addEntry(run, "insatsu", QStringLiteral("印刷(&O)"), &PrintSettingsDialog::print);
    return bar;
}

PrintSettings PrintSettingsDialog::settings() const
{
    PrintSettings s;
    s.titleOn = m_titleOn->isChecked();
    s.title = m_title->text();
    s.dateOn = m_dateOn->isChecked();
    s.year = m_year->text();
    s.month = m_month->text();
    s.day = m_day->text();
    s.freeTextOn = m_freeTextOn->isChecked();
    // The multi-line boxes are converted to CR LF breaks. The one-line boxes are taken as they
    // stand.
    s.freeText = recordText(m_freeText);

    s.paperSize = m_paperSize->currentIndex();
    s.topMargin = m_topMargin->text();
    s.margin = m_margin->text();
    s.copies = m_copies->text();
    // If no radio button is checked, the size reads as Medium, the fallback at the end of the
    // chain.
    s.characterSize = m_small->isChecked()   ? PrintSettings::CharacterSize::Small
                      : m_large->isChecked() ? PrintSettings::CharacterSize::Large
                                             : PrintSettings::CharacterSize::Medium;
    s.blackDensity = m_blackDensity->value();

    s.rulesOn = m_rulesOn->isChecked();
    s.checkColumnOn = m_checkColumnOn->isChecked();
    s.fixedStringsOn = m_fixedStringsOn->isChecked();
    s.fixedStrings = recordText(m_fixedStrings);
    s.lineSpacing = m_lineSpacing->currentIndex();
    s.spareRows = m_spareRows->text();
    return s;
}

void PrintSettingsDialog::showSettings(const PrintSettings &s)
{
    m_titleOn->setChecked(s.titleOn);
    m_title->setText(s.title);
    m_dateOn->setChecked(s.dateOn);
    m_year->setText(s.year);
    m_month->setText(s.month);
    m_day->setText(s.day);
    m_freeTextOn->setChecked(s.freeTextOn);
    // The text is replaced only when it differs, so showing unchanged settings leaves the box's
    // cursor, scroll position and undo history alone.
    if (m_freeText->toPlainText() != boxText(s.freeText))
        m_freeText->setPlainText(boxText(s.freeText));

    m_paperSize->setCurrentIndex(s.paperSize);
    m_topMargin->setText(s.topMargin);
    m_margin->setText(s.margin);
    m_copies->setText(s.copies);
    m_small->setChecked(s.characterSize == PrintSettings::CharacterSize::Small);
    m_medium->setChecked(s.characterSize == PrintSettings::CharacterSize::Medium);
    m_large->setChecked(s.characterSize == PrintSettings::CharacterSize::Large);
    m_blackDensity->setValue(s.blackDensity);
    // Set here as well because setValue emits valueChanged only when the value changes: a density
    // equal to the slider's current value, such as 0 on first showing, would otherwise leave the
    // label blank. Reading value() back shows the clamped value.
    m_blackDensityValue->setText(QString::number(m_blackDensity->value()));

    m_rulesOn->setChecked(s.rulesOn);
    m_checkColumnOn->setChecked(s.checkColumnOn);
    m_fixedStringsOn->setChecked(s.fixedStringsOn);
    if (m_fixedStrings->toPlainText() != boxText(s.fixedStrings))
        m_fixedStrings->setPlainText(boxText(s.fixedStrings));
    m_lineSpacing->setCurrentIndex(s.lineSpacing);
    m_spareRows->setText(s.spareRows);
    // The toggles above already ran applyEnabling with only part of the settings in place. This
    // final call brings the enabling in line with all of them.
    applyEnabling();
}

void PrintSettingsDialog::applyEnabling()
{
    // The rules work on the whole set of settings, so the result can depend on any control, not
    // only the check boxes.
    const PrintBoxRules::Enabling enabled = PrintBoxRules::enabling(settings());
    m_title->setEnabled(enabled.title);
    // Year, month and day are enabled and disabled together.
    for (QWidget *box : {m_year, m_month, m_day})
        box->setEnabled(enabled.date);
    m_freeText->setEnabled(enabled.freeText);
    m_fixedStrings->setEnabled(enabled.fixedStrings);
    m_lineSpacing->setEnabled(enabled.lineSpacing);
}

QWidget *PrintSettingsDialog::widgetOf(Box box) const
{
    // Maps each rule identity to its control. The multi-line boxes appear too, since Enter can
    // lead to them.
    switch (box) {
    case Box::Title:
        return m_title;
    case Box::Year:
        return m_year;
    case Box::Month:
        return m_month;
    case Box::Day:
        return m_day;
    case Box::FreeText:
        return m_freeText;
    case Box::TopMargin:
        return m_topMargin;
    case Box::Margin:
        return m_margin;
    case Box::Copies:
        return m_copies;
    case Box::SpareRows:
        return m_spareRows;
    case Box::FixedStrings:
        return m_fixedStrings;
    }
    return nullptr;
}

void PrintSettingsDialog::moveOnFrom(Box box)
{
    // With no target, the focus stays in the box. Otherwise it moves with OtherFocusReason, which
    // PrintTextBox counts as entering the box rather than a focus change of the whole window.
    if (const std::optional<Box> target = PrintBoxRules::enterTarget(box, settings()))
        widgetOf(*target)->setFocus(Qt::OtherFocusReason);
}

ItemTexts PrintSettingsDialog::items() const
{
    // While the dialog is open the active item waits at the top of the pending items, so these
    // are the whole schedule in order, read in the store.
    return ItemTexts(*m_context.schedule().pending());
}

QSizeF PrintSettingsDialog::fitToPaper(QPrinter &printer, PrintSettings &settings)
{
    // PagePrinter::fitToPaper works on settings and may change its margin. The box then shows the
    // margin that settings holds afterwards.
    const QSizeF printable = PagePrinter::fitToPaper(printer, settings);
    m_margin->setText(settings.margin);
    return printable;
}

void PrintSettingsDialog::print()
{
    // Copies are adjusted by withCopiesRaised and shown at once, even if printing is then
    // cancelled.
    PrintSettings s = PrintPreparation::withCopiesRaised(settings());
    m_copies->setText(s.copies);
    using Kind = PagePrinter::Result::Kind;
    // The PDF path is requested only through the callback, and PagePrinter decides when to call
    // it.
    const PagePrinter::Result result =
        PagePrinter::print(s, items(), [this] { return m_files.pdfFileToWrite(); });
    // A cancelled print leaves the margin box as it was.
    if (result.kind == Kind::Cancelled)
        return;
    // A failed print and a finished one both show the margin that s holds afterwards.
    m_margin->setText(s.margin);
    if (result.kind == Kind::Failed)
        m_context.feedback().fileFailure(result.headline, result.reason);
    else if (result.kind == Kind::SavedAsPdf)
        m_context.view().setStatus(QStringLiteral("PDFファイル「%1」に保存しました。")
                                       .arg(QFileInfo(result.pdfPath).fileName()));
}

void PrintSettingsDialog::preview()
{
    // Works on a copy: the margin fitted to the paper reaches the margin box but no other control.
    PrintSettings s = settings();
    // The page comes from the printer, or from PDF output when the system has none.
    const std::unique_ptr<QPrinter> printer = PrinterSetup::makePrinter();
    const QSizeF printable = fitToPaper(*printer, s);

    // A new window each time, so every preview starts on a blank page; it goes when closed.
    PrintPreviewWindow window(this, printable);
    // The QPointer clears itself when the stack window is destroyed at the end of this method, so
    // done() reaches the window only while exec is running.
    m_previewWindow = &window;
    window.compose(s, items());
    // The preview's top is lined up with the top of this dialog's frame.
    window.placeAt(frameGeometry().top());
    // Blocks until the preview closes, by the user or through done().
    window.exec();
}

void PrintSettingsDialog::done(int result)
{
    // A preview still open is ended first, so it does not stay open once the dialog has closed.
    if (m_previewWindow)
        m_previewWindow->done(QDialog::Rejected);
    QDialog::done(result);
}

void PrintSettingsDialog::saveSettingsFile()
{
    // Taken before any dialog opens: what is saved is what the controls held when asked.
    const PrintSettings current = settings();
    // An empty path writes nothing and shows no message.
    const QString path = m_files.settingsFileToSave();
    if (path.isEmpty())
        return;
    const FileResult<> written = PrintSettingsFile::write(path, current);
    // A failure is reported with the reason from the write, and the success message is not shown.
    if (!written.ok()) {
        m_context.feedback().fileFailure(QStringLiteral("印刷設定データを保存できませんでした。"),
                                         written.reason());
        return;
    }
    m_context.dialogs().inform(QStringLiteral("ZUMok"),
                               QStringLiteral("印刷設定データを保存しました。"));
}

void PrintSettingsDialog::loadSettingsFile()
{
    const QString path = m_files.settingsFileToOpen();
    // An empty path leaves the controls and the focus untouched.
    if (path.isEmpty())
        return;
    using Outcome = PrintSettingsFile::ReadResult::Outcome;
    // read is given the settings the controls hold now, together with the path.
    const PrintSettingsFile::ReadResult result = PrintSettingsFile::read(path, settings());
    // Read and Stopped both show result.settings. NameRefused shows nothing but still moves the
    // focus to 印刷. Any other outcome leaves the controls and the focus as they were.
    if (result.outcome == Outcome::Read || result.outcome == Outcome::Stopped)
        showSettings(result.settings);
    if (result.outcome == Outcome::Read || result.outcome == Outcome::NameRefused)
        m_print->setFocus();
}
