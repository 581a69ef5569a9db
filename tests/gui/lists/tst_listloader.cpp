/*
 * Tests the list loader dialog (Form3), which lists for a chosen month the days that have list
 * files in the program folder and deletes or opens them. Each test writes list files through
 * GuiFixture, starts the main window and builds a ListLoaderDialog on the window's context. It
 * clicks Command1 to list the month, selects a line by its start, and clicks Command2 to delete or
 * Command3 to open. FakeUserDialogs records every message and returns the queued answers in order.
 * The row tables in the anonymous namespace feed the data-driven tests through addRows. The last
 * test runs the whole listloader menu command and inspects the modal dialog from a zero-delay
 * timer.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "TestFiles.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/platform/TopLayer.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Lets MessageIcon be a QTest column, as selectionChecks_data uses it.
Q_DECLARE_METATYPE(MessageIcon)

namespace {

// Looks a child widget up by its Latin-1 object name. The assertion checks that the name matches a
// widget of that type.
template <typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

// The listing's lines in row order, as Command1 last built them.
QStringList lines(ListLoaderDialog &dialog)
{
    QStringList texts;
    const QListWidget *list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Selects the first line that begins with the given text; false when there is none.
bool select(ListLoaderDialog &dialog, const QString &head)
{
    QListWidget *list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(head)) {
            list->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// A real left mouse click on the named button, so its clicked handler runs as it would for the
// user.
void click(ListLoaderDialog &dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// The week line the listing puts after each week while Check2 is on.
const QString separator = QStringLiteral("*************************");

// Rows name files in the temporary program folder as "{dir}/name".

// Deleting today's list, 2026年12月13日.txt, with 2026-12-24.txt beside it.
struct DeleteRow
{
    QString name;
    AssistLevel level = AssistLevel::Middle;
    // Other names for the same day, written before the program starts.
    QStringList moreFiles; // besides the two
    // Queued in order; a row with no question queues none.
    QList<MessageButton> answers;
    // Expected messages, with "{dir}" standing for the program folder until inDir fills it in.
    QList<MessageRequest> messages;
    // Names left in the program folder afterwards, sorted by name.
    QStringList filesAfter;
    // Label1's count after the listing is rebuilt.
    QString label;
    bool dayEmptied = false;   // the day's line says it has no list
    bool trashBlocked = false; // a file stands where the desktop's trash would be
};

QList<DeleteRow> deleteRows()
{
    const QString kanji = QStringLiteral("2026年12月13日.txt");
    const QString dash = QStringLiteral("2026-12-13.txt");
    const QString eve = QStringLiteral("2026-12-24.txt");
    // A single question names every file of the day, joined by と, and its default is Yes.
    auto question = [](const QString &names) {
        return MessageRequest{"リストデータの消去",
                              names + "\r\nをディスクから消去しますか？消去したリストは元に戻せ"
                                      "ません。",
                              MessageIcon::Question, MessageButton::Yes | MessageButton::No,
                              MessageButton::Yes};
    };
    const MessageRequest one = question("{dir}/" + kanji);
    // With both forms present, the dash form comes first in the question.
    const MessageRequest both = question("{dir}/" + dash + "\r\nと\r\n{dir}/" + kanji);
    const MessageRequest done{"データ削除", "リストデータの削除に成功しました。",
                              MessageIcon::Information, MessageButton::Ok, MessageButton::Ok};
    // Middle and High ask before deleting and Low does not, but every level reports success.
    // Answering No leaves both lists and the day's line unchanged.
    return {
        {.name = "middle, yes",
         .level = AssistLevel::Middle,
         .moreFiles = {},
         .answers = {MessageButton::Yes},
         .messages = {one, done},
         .filesAfter = {eve},
         .label = "1 List",
         .dayEmptied = true},
        {.name = "middle, no",
         .level = AssistLevel::Middle,
         .moreFiles = {},
         .answers = {MessageButton::No},
         .messages = {one},
         .filesAfter = {eve, kanji},
         .label = "2 Lists",
         .dayEmptied = false},
        {.name = "high, both forms, yes",
         .level = AssistLevel::High,
         .moreFiles = {dash},
         .answers = {MessageButton::Yes},
         .messages = {both, done},
         .filesAfter = {eve},
         .label = "1 List",
         .dayEmptied = true},
        {.name = "low, no question",
         .level = AssistLevel::Low,
         .moreFiles = {},
         .answers = {},
         .messages = {done},
         .filesAfter = {eve},
         .label = "1 List",
         .dayEmptied = true},
        {.name = "low, both forms",
         .level = AssistLevel::Low,
         .moreFiles = {dash},
         .answers = {},
         .messages = {done},
         .filesAfter = {eve},
         .label = "1 List",
         .dayEmptied = true},
        {.name = "no trash to take them: deleted for good, and said so",
         .level = AssistLevel::Middle,
         .moreFiles = {dash},
         .answers = {MessageButton::Yes},
         .messages = {both,
                      {"データ削除",
                       "ゴミ箱に移せなかったため、次のリストデータをディスクから完全に削除しまし"
                       "た。\r\n{dir}/" +
                           dash + "\r\n{dir}/" + kanji,
                       MessageIcon::Information, MessageButton::Ok, MessageButton::Ok}},
         .filesAfter = {eve},
         .label = "1 List",
         .dayEmptied = true,
         .trashBlocked = true},
    };
}

// Opening 2026-12-5.txt ("new") over the schedule of the row.
struct OpenDiscardRow
{
    QString name;
    AssistLevel level = AssistLevel::Middle;
    ListFileData schedule;
    ListIdentity identity;
    QList<MessageButton> answers;
    QList<MessageRequest> messages;
    QString activeAfter;
    QDialog::DialogCode result = QDialog::Rejected;
};

// Which cases ask before opening over the current schedule. Middle asks only for a named list that
// has content. High also asks for a new list with content. Low never asks, and an empty schedule
// is opened over at every level. The dialog is Accepted when the list was opened and Rejected when
// the user declined.
QList<OpenDiscardRow> openDiscardRows()
{
    // Has an active item and a pending item, so it counts as content.
    const ListFileData items{"old", {"x"}, {}};
    // Blanks in the active item box and a memo count as empty.
    const ListFileData empty{" \t", {}, "memo"};
    const MessageRequest question{"開く",
                                  "編集中のリストを破棄し、新しい予定を開きますか？\r\n"
                                  "保存されていない予定は元に戻せません。",
                                  MessageIcon::Question, MessageButton::Yes | MessageButton::No,
                                  MessageButton::Yes};
    return {
        {.name = "middle, named, no",
         .level = AssistLevel::Middle,
         .schedule = items,
         .identity = ListIdentity::yotei(),
         .answers = {MessageButton::No},
         .messages = {question},
         .activeAfter = "old",
         .result = QDialog::Rejected},
        {.name = "middle, named, yes",
         .level = AssistLevel::Middle,
         .schedule = items,
         .identity = ListIdentity::yotei(),
         .answers = {MessageButton::Yes},
         .messages = {question},
         .activeAfter = "new",
         .result = QDialog::Accepted},
        {.name = "middle, new list",
         .level = AssistLevel::Middle,
         .schedule = items,
         .identity = ListIdentity::newList(),
         .answers = {},
         .messages = {},
         .activeAfter = "new",
         .result = QDialog::Accepted},
        {.name = "middle, named but empty",
         .level = AssistLevel::Middle,
         .schedule = empty,
         .identity = ListIdentity::yotei(),
         .answers = {},
         .messages = {},
         .activeAfter = "new",
         .result = QDialog::Accepted},
        {.name = "high, new list, no",
         .level = AssistLevel::High,
         .schedule = items,
         .identity = ListIdentity::newList(),
         .answers = {MessageButton::No},
         .messages = {question},
         .activeAfter = "old",
         .result = QDialog::Rejected},
        {.name = "high, empty",
         .level = AssistLevel::High,
         .schedule = empty,
         .identity = ListIdentity::newList(),
         .answers = {},
         .messages = {},
         .activeAfter = "new",
         .result = QDialog::Accepted},
        {.name = "low, named",
         .level = AssistLevel::Low,
         .schedule = items,
         .identity = ListIdentity::yotei(),
         .answers = {},
         .messages = {},
         .activeAfter = "new",
         .result = QDialog::Accepted},
    };
}

using DialogSteps = std::function<void(ListLoaderDialog &)>;

struct PauseRow
{
    QString name;
    // Whether the alarm timer runs before the command.
    bool timerOn = false;
    bool onTop = false;
    DialogSteps steps; // what the user does in the dialog before closing it
    // The expected status while the dialog is open; it says the timer is stopped only when it was
    // running.
    QString statusWhileOpen;
    // The expected status after the dialog closes: a resume notice when the timer was running,
    // otherwise empty.
    QString statusAfter;
    QString activeAfter;
};

// Each timer state is paired once with just closing the dialog and once with opening today's list.
// The on-top states are spread across them so both are restored.
QList<PauseRow> pauseRows()
{
    const DialogSteps justClose = [](ListLoaderDialog &) {};
    // Lists the month, selects today's line and opens it, which closes the dialog with the list
    // loaded.
    const DialogSteps openToday = [](ListLoaderDialog &dialog) {
        click(dialog, "Command1");
        select(dialog, "13日");
        click(dialog, "Command3");
    };
    const QString paused = QStringLiteral("リストローダを開きました。【タイマー停止中】");
    const QString opened = QStringLiteral("リストローダを開きました。");
    return {
        {.name = "timer on, closed",
         .timerOn = true,
         .onTop = true,
         .steps = justClose,
         .statusWhileOpen = paused,
         .statusAfter = "【タイマー再開】",
         .activeAfter = "other"},
        {.name = "timer on, list opened",
         .timerOn = true,
         .onTop = false,
         .steps = openToday,
         .statusWhileOpen = paused,
         .statusAfter = "【タイマー再開】",
         .activeAfter = "today"},
        {.name = "timer off, closed",
         .timerOn = false,
         .onTop = false,
         .steps = justClose,
         .statusWhileOpen = opened,
         .statusAfter = "",
         .activeAfter = "other"},
        {.name = "timer off, list opened",
         .timerOn = false,
         .onTop = true,
         .steps = openToday,
         .statusWhileOpen = opened,
         .statusAfter = "",
         .activeAfter = "today"},
    };
}

} // namespace

// Each row struct becomes one QTest column value, so QFETCH takes a whole row at once.
Q_DECLARE_METATYPE(DeleteRow)
Q_DECLARE_METATYPE(OpenDiscardRow)
Q_DECLARE_METATYPE(PauseRow)

class TestListLoader : public QObject
{
    Q_OBJECT
private slots:
    void freshDialog();
    void checkBoxesEnableEachOther();
    void listingShowsBothFormsOnce();
    void selectionChecks_data();
    void selectionChecks();
    void deleteAsksByLevel_data();
    void deleteAsksByLevel();
    void deleteActsOnListedMonth();
    void deleteVanishedFile();
    void deleteRefusedBySystem();
    void deletingTheOpenListIsNoOtherProgramsChange();
    void openReplacesSchedule_data();
    void openReplacesSchedule();
    void openDiscardQuestion_data();
    void openDiscardQuestion();
    void openRefusesDoubleAndMissing();
    void openUnreadableKeepsSchedule();
    void commandPausesAndRestores_data();
    void commandPausesAndRestores();
};

// The dialog's state before any listing. It has no close, minimise or maximise buttons, it is
// modal, and it cannot be resized.
void TestListLoader::freshDialog()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    ListLoaderDialog dialog(fx.window->context());

    QCOMPARE(dialog.objectName(), "Form3");
    QCOMPARE(dialog.windowTitle(), "ZUMok -リストローダ-");
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    // The year list holds one year before the selected year and two after it, and cannot be typed
    // into.
    const QComboBox *years = child<QComboBox>(dialog, "Combo1");
    QCOMPARE(years->count(), 4);
    QCOMPARE(years->itemText(0), "2025年");
    QCOMPARE(years->itemText(3), "2028年");
    QCOMPARE(years->currentText(), "2026年");
    QVERIFY(!years->isEditable());
    const QComboBox *months = child<QComboBox>(dialog, "Combo2");
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(0), "1月");
    QCOMPARE(months->currentText(), "12月");

    // The defaults are: Check1 off, Check2 on, and Option1 chosen of the two radio buttons. Until
    // a listing, the frame reads "NO DATA" and the label reads "EMPTY".
    QVERIFY(!child<QCheckBox>(dialog, "Check1")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "Check2")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "Option1")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "Option2")->isChecked());
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "NO DATA");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "EMPTY");
    QVERIFY(lines(dialog).isEmpty());
    const QPlainTextEdit *text = child<QPlainTextEdit>(dialog, "Text1");
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith("月ごとに、予定されているリストの存在の有無を"));
    QVERIFY(text->toPlainText().endsWith("メインウィンドウの「開く」から開いて下さい。"));
}

// Check1 unchecks and disables Check2. While Check2 is off or disabled, both week-start options
// are disabled. Unchecking Check1 brings back Check2 checked.
void TestListLoader::checkBoxesEnableEachOther()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    ListLoaderDialog dialog(fx.window->context());
    dialog.show();
    // Whether only days that have a list are shown.
    auto *only = child<QCheckBox>(dialog, "Check1");
    // Whether week lines are shown; the radio buttons choose the day a week starts on.
    auto *weeks = child<QCheckBox>(dialog, "Check2");
    auto *monday = child<QRadioButton>(dialog, "Option1");
    auto *sunday = child<QRadioButton>(dialog, "Option2");
    const auto optionsEnabled = [&] { return monday->isEnabled() && sunday->isEnabled(); };
    const auto optionsDisabled = [&] { return !monday->isEnabled() && !sunday->isEnabled(); };

    click(dialog, "Command1");
    const QStringList before = lines(dialog);
    QVERIFY(before.contains(separator));

    QTest::mouseClick(only, Qt::LeftButton);
    QVERIFY(!weeks->isChecked());
    QVERIFY(!weeks->isEnabled());
    QVERIFY(optionsDisabled());
    // The settings wait for the next listing.
    QCOMPARE(lines(dialog), before);

    QTest::mouseClick(only, Qt::LeftButton);
    QVERIFY(weeks->isChecked());
    QVERIFY(weeks->isEnabled());
    QVERIFY(optionsEnabled());

    QTest::mouseClick(weeks, Qt::LeftButton);
    QVERIFY(optionsDisabled());
    click(dialog, "Command1");
    // With Check2 off, the next listing has no week lines.
    QVERIFY(!lines(dialog).contains(separator));
    QTest::mouseClick(weeks, Qt::LeftButton);
    QVERIFY(optionsEnabled());

    // 2026-12 ends on a Thursday: a Sunday-to-Saturday week closes after 26日(土).
    QTest::mouseClick(sunday, Qt::LeftButton);
    click(dialog, "Command1");
    const QStringList sundayWeeks = lines(dialog);
    // The line right after the Saturday line must be a week line, so the week starting on Sunday
    // closed there.
    QCOMPARE(sundayWeeks.at(sundayWeeks.indexOf("26日(土)：---") + 1), separator);
    QVERIFY(dialog.isEnabled());
}

// A day with both a dash-named and a kanji-named file is listed and counted once. A file of
// another month, and a folder with a list's name, are neither listed nor counted.
void TestListLoader::listingShowsBothFormsOnce()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    fx.writeFile("2026年12月5日.txt", "b\r\n");
    fx.writeFile("2026年12月20日.txt", "c\r\n");
    fx.writeFile("2026-11-30.txt", "other month\r\n");
    QDir(fx.programFolder()).mkdir("2026-12-21.txt"); // a folder is no list
    QVERIFY(fx.start());
    ListLoaderDialog dialog(fx.window->context());

    // Only days with lists are shown, so the listing holds just the two days.
    child<QCheckBox>(dialog, "Check1")->setChecked(true);
    click(dialog, "Command1");
    QCOMPARE(lines(dialog),
             QStringList({"5日(土)：リストが存在します。", "20日(日)：リストが存在します。"}));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "2 Lists");
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2026年12月");
    // The listing records the year and month it was built for. Later commands act on these, not on
    // the combo boxes.
    QCOMPARE(dialog.listingYear(), 2026);
    QCOMPARE(dialog.listingMonth(), 12);

    child<QComboBox>(dialog, "Combo1")->setCurrentText("2027年");
    click(dialog, "Command1");
    QVERIFY(lines(dialog).isEmpty());
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "EMPTY");
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2027年12月");
}

// For delete (Command2) and open (Command3) alike, three selections are refused with one error
// box. Nothing selected gives a Critical icon. A week line, or a day without a list, gives an
// Information icon.
void TestListLoader::selectionChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("lines"); // selected in turn
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageIcon>("icon");

    for (const char *button : {"Command2", "Command3"}) {
        const bool open = QByteArray(button) == "Command3";
        const QString verb = open ? "open: " : "delete: ";
        QTest::newRow(qPrintable(verb + "nothing selected"))
            << button << QStringList{}
            << (open ? "開くリストが選択されていません。" : "削除するリストが選択されていません。")
            << MessageIcon::Critical;
        QTest::newRow(qPrintable(verb + "week line"))
            << button << QStringList{separator} << "選択されている項目は週間線です。"
            << MessageIcon::Information;
        QTest::newRow(qPrintable(verb + "day without a list"))
            << button << QStringList{"6日(日)"} << "選択されている日付にリストがありません。"
            << MessageIcon::Information;
    }
}

void TestListLoader::selectionChecks()
{
    QFETCH(QString, button);
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(MessageIcon, icon);

    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    QVERIFY(fx.start());
    // At Low nothing asks for confirmation, so the error box is the only message.
    setAssistLevel(*fx.window, AssistLevel::Low);
    const QString activeBefore = fx.window->schedule().active();
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    for (const QString &line : lines)
        QVERIFY(select(dialog, line));
    // Clearing here leaves only the button's own message to compare.
    fx.dialogs.clear();

    click(dialog, qPrintable(button));
    QCOMPARE(fx.dialogs.messages.size(), 1);
    const MessageRequest shown = fx.dialogs.messages.first();
    QCOMPARE(shown.title, "エラー");
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageButtons(MessageButton::Ok));
    // Neither the file nor the schedule changes, and the dialog stays open and enabled.
    QVERIFY(QFile::exists(fx.pathOf("2026-12-5.txt")));
    QCOMPARE(fx.window->schedule().active(), activeBefore);
    QVERIFY(dialog.isEnabled());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestListLoader::deleteAsksByLevel_data()
{
    addRows(deleteRows());
}

void TestListLoader::deleteAsksByLevel()
{
    QFETCH(DeleteRow, row);

    GuiFixture fx;
    fx.writeFile("2026年12月13日.txt", "today\r\n");
    for (const QString &name : row.moreFiles)
        fx.writeFile(name, "today too\r\n");
    fx.writeFile("2026-12-24.txt", "eve\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, row.level);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "2 Lists");
    QVERIFY(select(dialog, "13日(日)：【TODAY】リストが存在します。"));
    fx.dialogs.clear();
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);
    // A plain file named Trash in the home's data folder blocks the desktop's trash folder, so
    // moving to the trash fails. The row then expects the files to be deleted outright and the
    // user to be told.
    if (row.trashBlocked)
        QVERIFY(putBytes(fx.home.dataFolder() + QStringLiteral("/Trash"), ""));

    click(dialog, "Command2");

    // The question and the report name the program folder in place of "{dir}".
    QCOMPARE(fx.dialogs.messages, ListTestHelpers::inDir(row.messages, fx.programFolder()));
    QCOMPARE(QDir(fx.programFolder()).entryList(QDir::Files, QDir::Name), row.filesAfter);
    // What went from the folder can be taken back from the desktop's trash, unless the user was
    // told otherwise.
    QStringList gone = row.moreFiles + QStringList{"2026年12月13日.txt"};
    // The trash should hold each deleted file, and nothing when the trash was blocked.
    gone.removeIf(
        [&](const QString &name) { return row.filesAfter.contains(name) || row.trashBlocked; });
    gone.sort();
    // With an empty name, trashedFile gives the trash's folder of files.
    QCOMPARE(QDir(fx.home.trashedFile(QString())).entryList(QDir::Files, QDir::Name), gone);
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), row.label);
    // After deleting, the day's line says the day has no list, and the label counts one list
    // fewer.
    QCOMPARE(lines(dialog).contains("13日(日)：【TODAY】---"), row.dayEmptied);
    QVERIFY(dialog.isEnabled());
}

// A delete acts on the month last listed, not the month the combo box now shows.
void TestListLoader::deleteActsOnListedMonth()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "december\r\n");
    fx.writeFile("2026-11-5.txt", "november\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Low);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    // Choosing another month without listing it leaves 削除 on the month shown...
    child<QComboBox>(dialog, "Combo2")->setCurrentText("11月");

    click(dialog, "Command2");
    QVERIFY(!QFile::exists(fx.pathOf("2026-12-5.txt")));
    QVERIFY(QFile::exists(fx.pathOf("2026-11-5.txt")));
    // ...while the listing built afterwards follows the lists.
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2026年11月");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "1 List");
    QCOMPARE(dialog.listingMonth(), 11);
}

// A file removed after the listing is reported as missing with a Critical error, and nothing is
// deleted.
void TestListLoader::deleteVanishedFile()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Middle);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    QVERIFY(QFile::remove(fx.pathOf("2026-12-5.txt")));
    fx.dialogs.clear();

    click(dialog, "Command2");
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>({{"エラー", "リストデータが存在しません。",
                                                          MessageIcon::Critical, MessageButton::Ok,
                                                          MessageButton::Ok}}));
    // Nothing was rebuilt: the stale line is still there.
    QVERIFY(lines(dialog).contains("5日(土)：リストが存在します。"));
    QVERIFY(dialog.isEnabled());
}

// A list the system will not delete is not reported deleted: the failure comes with its reason,
// and the listing still shows the day.
void TestListLoader::deleteRefusedBySystem()
{
    // Two files are written first, so the bind mount has a real file to cover.
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    const QString list = fx.pathOf("2026-12-5.txt");
    const QString pinned = fx.root.filePath("pinned");
    QVERIFY(putBytes(pinned, "b\r\n"));
    // Another file bound over it makes it a mount point, which nobody, root included, may delete.
    if (QProcess::execute("mount", {"--bind", pinned, list}) != 0)
        QSKIP("no bind mount here (needs root)");
    // Unmounts at every exit from the test, including an early return from a failed check, so the
    // bind does not outlive the test.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {list}); });
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Middle);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    fx.dialogs.clear();
    // At Middle the delete asks first; Yes lets it reach the refused deletion.
    fx.dialogs.queueAnswer(MessageButton::Yes);

    click(dialog, "Command2");

    const QString failed = QStringLiteral("リストデータの削除に失敗しました。");
    // The first message is the question and the second is the error.
    QCOMPARE(fx.dialogs.messages.size(), 2);
    const MessageRequest error = fx.dialogs.messages.at(1);
    QCOMPARE(error.title, QStringLiteral("エラー"));
    QCOMPARE(error.icon, MessageIcon::Critical);
    // The error text is the failure line, then the path, then the reason.
    QCOMPARE(error.text, failed + "\r\n" + list + "\r\n" + "ファイルが使用中です。");
    QCOMPARE(fx.window->status(), failed);
    QVERIFY(lines(dialog).contains("5日(土)：リストが存在します。"));
    QVERIFY(dialog.isEnabled());
}

// The program's own delete of the open list, through the loader, must not show up as a change by
// another program in the status.
void TestListLoader::deletingTheOpenListIsNoOtherProgramsChange()
{
    GuiFixture fx;
    fx.writeFile("2026年12月13日.txt", "today\r\n");
    QVERIFY(fx.start());
    QCOMPARE(fx.window->schedule().active(), QString("today"));
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "13日"));
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.window->setStatus(QString());

    click(dialog, "Command2");
    QVERIFY(!QFile::exists(fx.pathOf("2026年12月13日.txt")));
    // Long enough for the file's watch to have spoken, had it taken this for another program.
    QTest::qWait(600);

    QCOMPARE(fx.window->status(), QString());
}

void TestListLoader::openReplacesSchedule_data()
{
    QTest::addColumn<CountingMethod>("method");
    QTest::addColumn<QString>("elapsed"); // of every item
    QTest::addColumn<QString>("activeSince");

    // The clock starts at 9:00:00. After the 3725-second (1 h 2 min 5 s) advance, the list is
    // opened at 10:02:05.
    const QString stamp = "2026年12月13日10時2分5秒"; // 9:00:00 and 3725 seconds
    // Under count-always nothing counts from the start of the active period; it stays as it was.
    const QString start = "2026年12月13日9時0分0秒";
    // Counting while active, every elapsed value restarts at "0" and the active item counts from
    // the moment of opening. Counting always, every item is stamped with that moment.
    QTest::newRow("count while active") << CountingMethod::WhileActive << "0" << stamp;
    QTest::newRow("count always") << CountingMethod::Always << stamp << start;
}

void TestListLoader::openReplacesSchedule()
{
    QFETCH(CountingMethod, method);
    QFETCH(QString, elapsed);

    GuiFixture fx;
    // The first non-blank line, trimmed, becomes the active item. Later non-blank lines up to
    // "/memo" become pending items, and the text after "/memo", without blank lines, becomes the
    // memo.
    fx.writeFile("2026年12月5日.txt", "\tfirst \r\n\r\nsecond\r\nthird\r\n/memo\r\n\r\nnote\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    ScheduleList &schedule = window.schedule();
    schedule.setCountingMethod(method);
    schedule.load({"old", {"x", "y", "z", "w"}, "old memo"});
    // A new list, so at Middle opening over it asks nothing even though it has items.
    schedule.setIdentity(ListIdentity::newList());
    // Opening clears any text left in the input box.
    inputBox(window)->setText("typed");
    setAssistLevel(window, AssistLevel::Middle);
    ListLoaderDialog dialog(window.context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    // The advance comes after the listing and before the open, so the open's stamp shows it.
    fx.clock.advance(3725);
    fx.dialogs.clear();

    click(dialog, "Command3");

    QCOMPARE(fx.dialogs.messages.size(), 0);
    QCOMPARE(schedule.active(), "first");
    QCOMPARE(activeBox(window)->text(), "first");
    QCOMPARE(schedule.pendingCount(), 2);
    QCOMPARE(schedule.pendingText(0), "second");
    QCOMPARE(schedule.pendingText(1), "third");
    QCOMPARE(schedule.memo(), "note");
    const QString path = fx.pathOf("2026年12月5日.txt");
    // The schedule's title and path become the opened file, and the window title names the day.
    QCOMPARE(schedule.listTitle(), "「" + path + "」");
    QCOMPARE(schedule.currentListPath(), path);
    QCOMPARE(window.windowTitle(), "ZUMokスケジューラー [5日のリスト]");
    QCOMPARE(inputBox(window)->text(), QString());
    QCOMPARE(window.status(), "リストを開きました。");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QCOMPARE(schedule.pending()->elapsedValues(), QStringList(2, elapsed));
    QCOMPARE(schedule.activeElapsed(), elapsed);
    QTEST(schedule.activeSince(), "activeSince");
}

void TestListLoader::openDiscardQuestion_data()
{
    addRows(openDiscardRows());
}

void TestListLoader::openDiscardQuestion()
{
    QFETCH(OpenDiscardRow, row);

    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "new\r\n");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    schedule.load(row.schedule);
    schedule.setIdentity(row.identity);
    setAssistLevel(*fx.window, row.level);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    fx.dialogs.clear();
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    click(dialog, "Command3");

    // Only the rows' expected questions appear. A declined open leaves the old active item and a
    // Rejected dialog.
    QCOMPARE(fx.dialogs.messages, row.messages);
    QCOMPARE(schedule.active(), row.activeAfter);
    QCOMPARE(dialog.result(), int(row.result));
    QVERIFY(dialog.isEnabled());
}

// Two refusals, each with one error box and no change to the schedule. A day with both name forms
// cannot be opened and gets an Exclamation icon. A file gone since the listing gets a Critical
// error.
void TestListLoader::openRefusesDoubleAndMissing()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "dash\r\n");
    fx.writeFile("2026年12月5日.txt", "kanji\r\n");
    fx.writeFile("2026-12-6.txt", "gone soon\r\n");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    setAssistLevel(*fx.window, AssistLevel::Low);
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    // Taken after the listing, to check that neither refused open replaced the list.
    const ListIdentity identityBefore = schedule.identity();

    QVERIFY(select(dialog, "5日"));
    fx.dialogs.clear();
    click(dialog, "Command3");
    QCOMPARE(
        fx.dialogs.messages,
        QList<MessageRequest>({{"エラー", "5日のリストが複数存在しています。",
                                MessageIcon::Exclamation, MessageButton::Ok, MessageButton::Ok}}));

    QVERIFY(select(dialog, "6日"));
    QVERIFY(QFile::remove(fx.pathOf("2026-12-6.txt")));
    fx.dialogs.clear();
    click(dialog, "Command3");
    QCOMPARE(
        fx.dialogs.messages,
        QList<MessageRequest>({{"エラー", "テキストデータが存在しません。", MessageIcon::Critical,
                                MessageButton::Ok, MessageButton::Ok}}));

    QCOMPARE(schedule.identity(), identityBefore);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::openUnreadableKeepsSchedule()
{
    GuiFixture fx;
    // Opens like any file but fails at the first read, whoever runs the test.
    if (!QFile::link("/proc/self/mem", fx.pathOf("2026-12-5.txt")))
        QSKIP("no /proc/self/mem to link to");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    // A named list with content, so a failed open has something to keep.
    schedule.load({"keep me", {"and me"}, "memo too"});
    schedule.setIdentity(ListIdentity::yotei());
    setAssistLevel(*fx.window, AssistLevel::Low);
    fx.window->setStatus("before");
    ListLoaderDialog dialog(fx.window->context());
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日(土)：リストが存在します。"));
    fx.dialogs.clear();

    click(dialog, "Command3");

    // At the low level the failure shows in the status message only.
    QVERIFY(fx.dialogs.messages.isEmpty());
    // The active item, the pending item, the memo and the identity are all kept.
    QCOMPARE(schedule.active(), "keep me");
    QCOMPARE(schedule.pendingCount(), 1);
    QCOMPARE(schedule.memo(), "memo too");
    QCOMPARE(schedule.identity(), ListIdentity::yotei());
    QCOMPARE(fx.window->status(), "リストを開けませんでした。");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::commandPausesAndRestores_data()
{
    addRows(pauseRows());
}

void TestListLoader::commandPausesAndRestores()
{
    QFETCH(PauseRow, row);

    GuiFixture fx;
    fx.writeFile("2026-12-13.txt", "today\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    setAssistLevel(window, AssistLevel::Low);
    // The click reverses the check mark, and the entry starts or stops Timer1 to match.
    window.options().setTimerOn(!row.timerOn);
    trigger(window, "taima");
    window.options().setAlwaysOnTop(row.onTop);
    // Sets the window's real on-top state to match the option, so restoring it after the dialog
    // can be checked.
    TopLayer::setAlwaysOnTop(&window, row.onTop);
    // Shown so that hiding it while the dialog is open can be seen.
    memoWindow(window)->show();
    window.schedule().load({"other", {}, {}});

    // Each default is the opposite of what the test expects. If the timer callback never finds the
    // dialog, every check below fails.
    struct
    {
        bool found = false;
        QString status;
        bool timerActive = true;
        bool memoVisible = true;
        bool onTop = true;
        bool centred = false;
        bool survivedEscape = false;
    } seen;
    // The command runs the dialog modally and returns only after the dialog closes. This
    // zero-delay timer fires inside that dialog's event loop, while the dialog is open.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<ListLoaderDialog *>("Form3");
        if (!dialog)
            return;
        seen.found = true;
        seen.status = window.status();
        seen.timerActive = alarmTimer(window)->isActive();
        seen.memoVisible = memoWindow(window)->isVisible();
        seen.onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        const QRect screen = dialog->screen()->geometry();
        // The window frame only exists once shown, so the centring is off by its width.
        seen.centred = qAbs(dialog->frameGeometry().center().x() - screen.center().x()) <= 4 &&
                       qAbs(dialog->frameGeometry().center().y() - screen.center().y()) <= 4;
        // Escape must not close the dialog; only Command4 or opening a list does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        seen.survivedEscape = dialog->isVisible();
        // Runs the row's own steps inside the dialog.
        row.steps(*dialog);
        // Opening a list closes the dialog; otherwise 閉じる does.
        if (dialog->isVisible())
            click(*dialog, "Command4");
    });
    trigger(window, "listloader");

    QVERIFY(seen.found);
    QCOMPARE(seen.status, row.statusWhileOpen);
    // While the dialog is open, the alarm timer is stopped, the memo window is hidden and the main
    // window is not on top, whatever they were before.
    QVERIFY(!seen.timerActive);
    QVERIFY(!seen.memoVisible);
    QVERIFY(!seen.onTop);
    QVERIFY(seen.centred);
    QVERIFY(seen.survivedEscape);
    // The dialog is gone once the command returns. The timer and on-top states then return to what
    // they were before.
    QVERIFY(!window.findChild<ListLoaderDialog *>("Form3"));
    QCOMPARE(window.status(), row.statusAfter);
    QCOMPARE(alarmTimer(window)->isActive(), row.timerOn);
    QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), row.onTop);
    QCOMPARE(window.schedule().active(), row.activeAfter);
    QCOMPARE(fx.dialogs.unanswered, 0);
}

QTEST_MAIN(TestListLoader)
#include "tst_listloader.moc"
