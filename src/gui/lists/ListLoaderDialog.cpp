/*
 * Builds the loader's controls, fills the year and month choices around today, and lists the
 * chosen month through MonthListing, asking DateNamedList whether any file exists for each day.
 * The listed month is stored when the listing is filled, and 削除 and 開く turn the selected line back
 * into a day of that stored month. Every button handler holds the dialog's input until it returns.
 */
#include "gui/lists/ListLoaderDialog.h"

#include "gui/lists/ListLoading.h"
#include "gui/platform/FixedDialogFrame.h"

#include "core/lists/DateNamedList.h"
#include "core/lists/FileSystem.h"
#include "core/lists/ListFile.h"
#include "core/lists/MonthListing.h"
#include "core/schedule/DiscardQuestion.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileDeletion.h"
#include "gui/context/MainView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
const QString errorTitle = QStringLiteral("エラー");

// Keeps the dialog from taking input while a command works on it, and gives it back however the
// command ends. Disabling takes the keyboard focus away, so it goes back where it was.
auto holdInput(QWidget *dialog)
{
    // A QPointer turns null if the focused widget is destroyed in the meantime, so the guard never
    // focuses a deleted widget.
    const QPointer<QWidget> focused = dialog->focusWidget();
    dialog->setEnabled(false);
    // The guard runs when the returned object leaves the caller's scope, early returns included,
    // so each command re-enables the dialog on every path.
    return qScopeGuard([dialog, focused] {
        dialog->setEnabled(true);
        if (focused)
            focused->setFocus();
    });
}
} // namespace

ListLoaderDialog::ListLoaderDialog(CommandContext &context)
    : QDialog(context.view().dialogParent()), m_context(context)
{
    // There is no close box; the dialog ends only through done or accept, because reject does
    // nothing.
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::None);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ZUMok -リストローダ-"));
    setModal(true);
    buildControls();

    // The years run from one before today's year to two after it: with today's year Y the entries
    // are Y-1年 to Y+2年, and index 1 selects Y年.
    const QDate today = m_context.clock().now().date();
    for (int year = today.year() - 1; year <= today.year() + 2; ++year)
        m_years->addItem(QStringLiteral("%1年").arg(year));
    m_years->setCurrentIndex(1);
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(QStringLiteral("%1月").arg(month));
    // Month n sits at index n-1, so for the third month index 2 shows "3月".
    m_months->setCurrentIndex(today.month() - 1);
    // The size must be known before the dialog is centred, which happens before it is shown;
    // it settles once the style has polished the filled controls.
    ensurePolished();
    layout()->activate();

    connect(m_listUp, &QPushButton::clicked, this, &ListLoaderDialog::buildListing);
    connect(m_delete, &QPushButton::clicked, this, &ListLoaderDialog::deleteSelected);
    connect(m_open, &QPushButton::clicked, this, &ListLoaderDialog::openSelected);
    // 閉じる calls done directly, because the overridden reject would leave the dialog open.
    connect(m_close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_onlyDaysWithList, &QCheckBox::toggled, this,
            &ListLoaderDialog::onlyDaysWithListToggled);
    connect(m_weekLines, &QCheckBox::toggled, this, &ListLoaderDialog::weekLinesToggled);
}

void ListLoaderDialog::buildControls()
{
    m_years = new QComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo1"));
    m_months = new QComboBox(this);
    m_months->setObjectName(QStringLiteral("Combo2"));
    m_listUp = new QPushButton(QStringLiteral("リストアップ開始(&S)"), this);
    m_listUp->setObjectName(QStringLiteral("Command1"));
    m_onlyDaysWithList = new QCheckBox(QStringLiteral("リストが存在する日だけ表示"), this);
    m_onlyDaysWithList->setObjectName(QStringLiteral("Check1"));
    m_weekLines = new QCheckBox(QStringLiteral("週間線を表示"), this);
    m_weekLines->setObjectName(QStringLiteral("Check2"));
    m_weekLines->setChecked(true);
    m_mondayWeeks = new QRadioButton(QStringLiteral("月～日"), this);
    m_mondayWeeks->setObjectName(QStringLiteral("Option1"));
    m_mondayWeeks->setChecked(true);
    m_sundayWeeks = new QRadioButton(QStringLiteral("日～土"), this);
    m_sundayWeeks->setObjectName(QStringLiteral("Option2"));

    m_frame = new QGroupBox(QStringLiteral("NO DATA"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_list = new QListWidget(m_frame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("日付ごとのリスト"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_count = new QLabel(QStringLiteral("EMPTY"), m_frame);
    m_count->setObjectName(QStringLiteral("Label1"));
    m_delete = new QPushButton(QStringLiteral("削除(&D)"), m_frame);
    m_delete->setObjectName(QStringLiteral("Command2"));
    m_open = new QPushButton(QStringLiteral("開く(&O)"), m_frame);
    m_open->setObjectName(QStringLiteral("Command3"));
    m_close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    m_close->setObjectName(QStringLiteral("Command4"));

    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("Text1"));
    m_explanation->setReadOnly(true);
    m_explanation->setAccessibleName(QStringLiteral("説明"));
    m_explanation->setFrameShape(QFrame::NoFrame);
    m_explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_explanation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = m_explanation->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        m_explanation->setPalette(palette);
    }
    m_explanation->setPlainText(
        QStringLiteral("月ごとに、予定されているリストの存在の有無を見ることが出来ます。ここでは、"
                       "日付指定ではないリストデータは読み込むことが出来ません。メインウィンドウの"
                       "「開く」から開いて下さい。"));

    // Without auto-default, no button becomes the dialog's default when it gets focus, and Enter
    // clicks none of them.
    for (QPushButton *button : {m_listUp, m_delete, m_open, m_close})
        button->setAutoDefault(false);

    // Wide enough for the longest day line, tall enough for a week and a half with separators.
    const QFontMetrics metrics = m_list->fontMetrics();
    // The width adds three line heights to the sample line's advance, and the height is fourteen
    // line spacings, whatever the font.
    m_list->setMinimumSize(
        metrics.horizontalAdvance(QStringLiteral("30日(水)：【TODAY】リストが存在します。")) +
            metrics.height() * 3,
        metrics.lineSpacing() * 14);
    // Whole lines only, so that scrolling never leaves half a line showing.
    m_explanation->setFixedHeight(m_explanation->fontMetrics().lineSpacing() * 5 +
                                  int(2 * m_explanation->document()->documentMargin()));

    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(m_years);
    monthRow->addWidget(m_months);
    monthRow->addStretch();
    monthRow->addWidget(m_listUp);

    auto *weekRow = new QHBoxLayout;
    weekRow->addWidget(m_weekLines);
    weekRow->addWidget(m_mondayWeeks);
    weekRow->addWidget(m_sundayWeeks);
    weekRow->addStretch();

    auto *frameButtons = new QHBoxLayout;
    frameButtons->addWidget(m_count, 1);
    frameButtons->addWidget(m_delete);
    frameButtons->addWidget(m_open);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_list);
    frameLayout->addLayout(frameButtons);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_close, 0, Qt::AlignTop);
    bottomRow->addWidget(m_explanation, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(monthRow);
    layout->addWidget(m_onlyDaysWithList);
    layout->addLayout(weekRow);
    layout->addWidget(m_frame);
    layout->addLayout(bottomRow);
    // With a fixed size constraint the dialog takes its layout's size hint, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The two views exclude each other. Showing only days with a list switches week lines off and
// disables them along with the week-start buttons. Switching it off checks week lines again and
// re-enables all three.
void ListLoaderDialog::onlyDaysWithListToggled(bool on)
{
    // Setting the check also fires weekLinesToggled, which sets the radio buttons the same way the
    // next lines do.
    m_weekLines->setChecked(!on);
    m_weekLines->setEnabled(!on);
    m_mondayWeeks->setEnabled(!on);
    m_sundayWeeks->setEnabled(!on);
}

void ListLoaderDialog::weekLinesToggled(bool on)
{
    m_mondayWeeks->setEnabled(on);
    m_sundayWeeks->setEnabled(on);
}

// Uses the stored listing month, not the combos' current text, so a combo changed after listing
// does not move 削除 or 開く to another month.
DateNamedList ListLoaderDialog::listOf(int day) const
{
    return DateNamedList::find(m_context.programFolder(),
                               QDate(m_listingYear, m_listingMonth, day));
}

void ListLoaderDialog::buildListing()
{
    const auto inputBack = holdInput(this);
    fillListing();
}

void ListLoaderDialog::fillListing()
{
    m_list->clear();
    m_frame->setTitle(QString());

    // The labels are read back as numbers, so "3月" gives 3. These become the listing month that
    // listOf uses afterwards.
    m_listingYear = MonthListing::leadingNumber(m_years->currentText());
    m_listingMonth = MonthListing::leadingNumber(m_months->currentText());
    MonthListing::Options options;
    options.onlyDaysWithList = m_onlyDaysWithList->isChecked();
    options.weekLines = m_weekLines->isChecked();
    options.weekStart = m_sundayWeeks->isChecked() ? MonthListing::WeekStart::Sunday
                                                   : MonthListing::WeekStart::Monday;
    // MonthListing gets today's date and a predicate that is true when DateNamedList finds any
    // file for a date.
    const MonthListing listing = MonthListing::build(
        m_listingYear, m_listingMonth, m_context.clock().now().date(),
        [this](const QDate &date) {
            return DateNamedList::find(m_context.programFolder(), date).anyExists();
        },
        options);
    m_list->addItems(listing.lines());
    m_count->setText(listing.countLabel());
    m_frame->setTitle(m_years->currentText() + m_months->currentText());
}

// Nothing selected, a line starting with '*' (a week line), or a line containing "---" (a day
// without a list) each show a box and give 0. Any other line gives its leading number, so
// "30日(水)：…" gives 30. No day of a month is 0, so callers treat 0 as a refusal.
int ListLoaderDialog::selectedDay(const QString &noSelectionText)
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    UserDialogs &dialogs = m_context.dialogs();
    if (selected.isEmpty()) {
        dialogs.inform(errorTitle, noSelectionText, MessageIcon::Critical);
        return 0;
    }
    const QString line = selected.first()->text();
    if (line.startsWith(QLatin1Char('*'))) {
        dialogs.inform(errorTitle, QStringLiteral("選択されている項目は週間線です。"));
        return 0;
    }
    if (line.contains(QStringLiteral("---"))) {
        dialogs.inform(errorTitle, QStringLiteral("選択されている日付にリストがありません。"));
        return 0;
    }
    return MonthListing::leadingNumber(line);
}

void ListLoaderDialog::deleteSelected()
{
    const auto inputBack = holdInput(this);
    const int day = selectedDay(QStringLiteral("削除するリストが選択されていません。"));
    if (day == 0)
        return;

    UserDialogs &dialogs = m_context.dialogs();
    // DateNamedList gives two paths for the day, dashPath and kanjiPath; either, both or neither
    // may exist.
    const DateNamedList list = listOf(day);
    const QString &dash = list.dashPath;
    const QString &kanji = list.kanjiPath;
    const auto reportMissing = [&dialogs] {
        dialogs.inform(errorTitle, QStringLiteral("リストデータが存在しません。"),
                       MessageIcon::Critical);
    };
    if (!list.anyExists()) {
        reportMissing();
        return;
    }
    // With both files present, the question names dash, then "と", then kanji, each on its own
    // line; with one file it names list.path().
    const QString names =
        list.bothExist() ? dash + QStringLiteral("\r\nと\r\n") + kanji : list.path();
    // At low assist level the deletion goes ahead without asking; otherwise it goes ahead only on
    // Yes, which is the default button.
    if (m_context.assistLevel() != AssistLevel::Low &&
        !dialogs.askYesNo(QStringLiteral("リストデータの消去"),
                          names + QStringLiteral("\r\nをディスクから消去しますか？"
                                                 "消去したリストは元に戻せません。"),
                          MessageButton::Yes))
        return;

    // The files may have gone while the question was open.
    const QStringList existing = [&] {
        // Both paths are checked again, and only those still present are deleted.
        QStringList paths;
        for (const QString &path : {dash, kanji})
            if (FileSystem::fileExists(path))
                paths.append(path);
        return paths;
    }();
    if (existing.isEmpty()) {
        reportMissing();
        return;
    }
    // A file that will not go stays listed; the rebuilt listing shows it, and the user learns why.
    QStringList reasons;
    QStringList deletedForGood;
    // Each file goes through ListFileDeletion::discard. A failure keeps its reason, a permanent
    // deletion keeps its path, and any other outcome counts as plain success.
    for (const QString &path : existing) {
        const DiscardOutcome removed = ListFileDeletion::discard(m_context, path);
        if (removed.way == DiscardOutcome::Way::Failed)
            reasons.append(removed.reason);
        else if (removed.way == DiscardOutcome::Way::DeletedForGood)
            deletedForGood.append(path);
    }
    // The listing is refilled before any box, so the list behind the message already shows what
    // remains.
    fillListing();
    // Failures are reported together, one reason per line, and no success message follows even if
    // the other file went.
    if (!reasons.isEmpty()) {
        m_context.feedback().fileFailure(QStringLiteral("リストデータの削除に失敗しました。"),
                                         reasons.join(QStringLiteral("\r\n")));
        return;
    }
    // Named, since of two files one may have gone to the trash and the other not.
    if (!deletedForGood.isEmpty()) {
        // Only the files deleted outright are named, one per line.
        dialogs.inform(QStringLiteral("データ削除"),
                       QStringLiteral("ゴミ箱に移せなかったため、次のリストデータをディスクから"
                                      "完全に削除しました。\r\n") +
                           deletedForGood.join(QStringLiteral("\r\n")));
        return;
    }
    dialogs.inform(QStringLiteral("データ削除"),
                   QStringLiteral("リストデータの削除に成功しました。"));
}

void ListLoaderDialog::openSelected()
{
    const auto inputBack = holdInput(this);
    const int day = selectedDay(QStringLiteral("開くリストが選択されていません。"));
    if (day == 0)
        return;

    UserDialogs &dialogs = m_context.dialogs();
    ScheduleList &schedule = m_context.schedule();
    // The discard question comes before the files are looked at; a No leaves both the schedule and
    // the loader as they are.
    if (!DiscardQuestion::confirm(
            m_context.assistLevel(), schedule, dialogs, QStringLiteral("開く"),
            QStringLiteral("編集中のリストを破棄し、新しい予定を開きますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;

    const DateNamedList list = listOf(day);
    // Two files for one day are refused with the day named, for example "30日のリストが複数存在しています。", and
    // nothing is opened.
    if (list.bothExist()) {
        dialogs.inform(errorTitle, QStringLiteral("%1日のリストが複数存在しています。").arg(day),
                       MessageIcon::Exclamation);
        return;
    }
    if (!list.anyExists()) {
        dialogs.inform(errorTitle, QStringLiteral("テキストデータが存在しません。"),
                       MessageIcon::Critical);
        return;
    }
    const QString path = list.path();

    // The identity records the path and the day. If load fails, it has already reported why, and
    // the loader stays open for another choice.
    if (!ListLoading::load(m_context, path, ListIdentity::dateNamed(path, day)))
        return;
    // After a successful load the main window is shown and accept closes the loader; the input
    // guard then re-enables a dialog that is already closed.
    m_context.view().showWindow();
    accept();
}
