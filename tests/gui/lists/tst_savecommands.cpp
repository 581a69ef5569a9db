/*
 * Data-driven Qt tests of the list-saving commands of the main window (hozon, uwagakih, shozon,
 * hozonas, tsuikah) and of how they fail, cancel and confirm. Each test starts a GuiFixture, fills
 * the schedule, queues file-dialog returns and message-box answers on fx.dialogs, triggers a
 * command by name, then checks the files in the program folder, the status text, the recorded
 * dialogs and boxes, and the schedule's identity and caption. The row structs hold one case each:
 * a *_data slot hands them over with addRows, and inDir turns "{dir}" into the fixture's temporary
 * program folder once it is known. Order matters: files written before fx.start() are there when
 * the window loads, so a yotei.txt written then becomes the open list, and answers must be queued
 * before the trigger, which consumes them in order.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace ListTestHelpers;

namespace {

// Bare window caption; rows expect it alone for a chosen file and with a bracketed list name added
// for yotei.txt, a date-named list or a new list.
const QString app = QStringLiteral("ZUMokスケジューラー");

// True only when both the main window and its memo window take input. Tests sample it each time a
// dialog shows, to prove no box appears while a window is disabled.
bool windowsEnabled(Form1 &window)
{
    return window.isEnabled() && memoWindow(window)->isEnabled();
}

// Plain files only, so a folder created in the way is never listed, sorted by name; expected lists
// in the rows are written in that order.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList titlesOf(const QList<FileDialogRequest> &requests)
{
    // Titles in the order the dialogs were shown, so a comparison checks both their count and
    // their order.
    QStringList titles;
    for (const FileDialogRequest &request : requests)
        titles << request.title;
    return titles;
}

QStringList titlesOf(const QList<MessageRequest> &requests)
{
    // Same as above for message boxes; comparing these title lists is looser than comparing whole
    // requests, so rows whose box text depends on the outcome can still be checked.
    QStringList titles;
    for (const MessageRequest &request : requests)
        titles << request.title;
    return titles;
}

QList<MessageRequest> errorBoxesIn(const QList<MessageRequest> &requests)
{
    // Picks boxes by title alone; any box with this title counts, whatever its icon or text.
    QList<MessageRequest> boxes;
    std::copy_if(requests.cbegin(), requests.cend(), std::back_inserter(boxes),
                 [](const MessageRequest &request) { return request.title == "エラー"; });
    return boxes;
}

// Rows name files in the temporary program folder as "{dir}/name".
QString inDir(QString text, const QString &dir)
{
    // The text is taken by value, so replace() edits the copy, and every "{dir}" in it is
    // substituted.
    return text.replace(QStringLiteral("{dir}"), dir);
}
QStringList inDir(QStringList texts, const QString &dir)
{
    // Each entry is expanded in place in the by-value copy.
    for (QString &text : texts)
        text = inDir(text, dir);
    return texts;
}
ListIdentity inDir(ListIdentity identity, const QString &dir)
{
    // Only the title and path are expanded; every other field of the identity is returned as
    // given.
    identity.title = inDir(identity.title, dir);
    identity.path = inDir(identity.path, dir);
    return identity;
}

// The schedule most tests save: a Japanese active item that needs cleaning, a pending item and a
// memo with an empty line inside.
void fillSample(Form1 &window)
{
    // The active item carries a leading blank and a trailing tab, the pending items are two, and
    // the memo uses CRLF with an empty line between its lines.
    fillSchedule(window, QStringLiteral(" あ\t"), {QStringLiteral("い"), QStringLiteral("b")},
                 QStringLiteral("メモ\r\n\r\n2行目"));
}
// The exact bytes a save of fillSample's schedule must produce, kept as raw bytes so the tests
// check encoding and line ends as well as content.
const QByteArray sampleBytes("\x82\xa0\r\n\x82\xa2\r\nb\r\n\r\n/memo\r\n\x83\x81\x83\x82\r\n\r\n"
                             "2\x8d\x73\x96\xda\r\n");

MessageRequest question(const QString &title, const QString &text, MessageButtons buttons,
                        MessageButton defaultButton)
{
    // Field order is title, text, icon, buttons, default button, as the other MessageRequest
    // literals in this file use it.
    return {title, text, MessageIcon::Question, buttons, defaultButton};
}

// One command that saves the sample schedule to a new file, with what must be on disk and in the
// window afterwards.
struct SaveRow
{
    QString name;
    QString command;
    QStringList chosen; // what the file dialog returns
    // Name of the only file expected in the program folder afterwards; its bytes must equal
    // sampleBytes.
    QString written;
    // Expected listTitle(), with "{dir}" expanded before the comparison.
    QString title;
    // Expected currentListPath(); the shozon row expects the bare name yotei.txt without a folder.
    QString path;
    // Expected window title, compared without expansion.
    QString caption;
    QStringList fileDialogs; // their titles
};

QList<SaveRow> saveRows()
{
    // Title every row that opens a dialog expects; shozon and hozonas open none and write their
    // fixed name directly.
    const QStringList saveDialog{QStringLiteral("リストを保存")};
    // The uwagakih row runs on a new list, so it behaves like hozon and appends ".txt" to the
    // typed name; the hozonas row's date name follows the fixture's default clock.
    return {
        {.name = "hozon",
         .command = "hozon",
         .chosen = {"{dir}/mine.txt"},
         .written = "mine.txt",
         .title = "「{dir}/mine.txt」",
         .path = "{dir}/mine.txt",
         .caption = app,
         .fileDialogs = saveDialog},
        {.name = "uwagakih on a new list, name typed without extension",
         .command = "uwagakih",
         .chosen = {"{dir}/mine"},
         .written = "mine.txt",
         .title = "「{dir}/mine.txt」",
         .path = "{dir}/mine.txt",
         .caption = app,
         .fileDialogs = saveDialog},
        {.name = "shozon",
         .command = "shozon",
         .chosen = {},
         .written = "yotei.txt",
         .title = "自動呼び出しの「yotei.txt」",
         .path = "yotei.txt",
         .caption = app + " [yotei.txt]",
         .fileDialogs = {}},
        {.name = "hozonas",
         .command = "hozonas",
         .chosen = {},
         .written = "2026年12月14日.txt",
         .title = "「{dir}/2026年12月14日.txt」",
         .path = "{dir}/2026年12月14日.txt",
         .caption = app + " [14日のリスト]",
         .fileDialogs = {}},
    };
}

// hozon with old.txt already on disk and chosen first; answer goes to the overwrite question, and
// new.txt is queued as a second dialog's return in case the first choice is refused.
struct OverwriteRow
{
    QString name;
    // None is only the default; every row sets a real button.
    MessageButton answer = MessageButton::None;
    QByteArray oldAfter;
    // Bytes expected in new.txt afterwards; new.txt is only written in the No row.
    QByteArray newAfter; // empty: new.txt is not written
    // Existence is checked separately, because an empty newAfter cannot tell a missing file from
    // an empty one.
    bool newWritten = false;
    QString status;
    // Initial path of each file dialog; after No the second dialog opens at the file just refused.
    QStringList dialogPaths; // where each file dialog opened
    // Expected identity; Cancel leaves the list new, the other answers name the file written.
    ListIdentity identity;
};

QList<OverwriteRow> overwriteRows()
{
    const QString saved = QStringLiteral("リストを保存しました。");
    // Yes writes into old.txt without a second dialog; No keeps old.txt and writes new.txt from a
    // second dialog; Cancel writes nothing and leaves the status empty.
    return {
        {.name = "Yes overwrites",
         .answer = MessageButton::Yes,
         .oldAfter = sampleBytes,
         .newAfter = {},
         .newWritten = false,
         .status = saved,
         .dialogPaths = {"{dir}"},
         .identity = ListIdentity::chosenPath("{dir}/old.txt")},
        {.name = "No shows the dialog again",
         .answer = MessageButton::No,
         .oldAfter = "old\r\n",
         .newAfter = sampleBytes,
         .newWritten = true,
         .status = saved,
         .dialogPaths = {"{dir}", "{dir}/old.txt"},
         .identity = ListIdentity::chosenPath("{dir}/new.txt")},
        {.name = "Cancel ends without writing",
         .answer = MessageButton::Cancel,
         .oldAfter = "old\r\n",
         .newAfter = {},
         .newWritten = false,
         .status = "",
         .dialogPaths = {"{dir}"},
         .identity = ListIdentity::newList()},
    };
}

// hozonas, which saves under tomorrow's name, at a fixed clock; tomorrow may already exist in
// either of two name forms.
struct TomorrowRow
{
    QString name;
    AssistLevel level = AssistLevel::Middle;
    // Created after start, so none of them is the open list.
    QStringList existing; // each holds "old"
    QList<MessageButton> answers;
    // Expected boxes; "{dir}" in their text is expanded before the comparison.
    QList<MessageRequest> messages;
    QString status;
    // Every file in the program folder afterwards, in name order, so the dash form sorts before
    // the kanji form.
    QStringList filesAfter;
    QStringList keptOld; // still holding "old"
    QStringList written; // holding the schedule
    ListIdentity identity;
};

QList<TomorrowRow> tomorrowRows()
{
    const QString kanji = QStringLiteral("2026年2月1日.txt");
    const QString dash = QStringLiteral("2026-2-1.txt");
    const QString saved = QStringLiteral("リストを保存しました。");
    const QString several = QStringLiteral("明日の予定が複数存在しています。");
    // Overwrite question naming the existing file by full path; Yes is the default.
    const auto overwrite = [](const QString &name) {
        return question("保存確認",
                        "明日のリストは既に存在しています。\r\n{dir}/" + name +
                            "\r\n上書き保存しますか？",
                        MessageButton::Yes | MessageButton::No, MessageButton::Yes);
    };
    const MessageRequest severalBox =
        errorBox("リストの保存に失敗しました。\r\n明日のリストが複数存在しています。");
    // Neither form: the kanji form is created. Both forms: the save is refused, with an error box
    // except at Low level, which keeps only the status. One form: the question is asked even at
    // Low level, and No leaves the file and the list untouched.
    return {
        {.name = "neither exists: the kanji form is created",
         .existing = {},
         .answers = {},
         .messages = {},
         .status = saved,
         .filesAfter = {kanji},
         .keptOld = {},
         .written = {kanji},
         .identity = ListIdentity::dateNamed("{dir}/" + kanji, 1)},
        {.name = "both exist",
         .existing = {kanji, dash},
         .answers = {},
         .messages = {severalBox},
         .status = several,
         .filesAfter = {dash, kanji},
         .keptOld = {kanji, dash},
         .written = {},
         .identity = ListIdentity::newList()},
        {.name = "both exist, low level: status only",
         .level = AssistLevel::Low,
         .existing = {kanji, dash},
         .answers = {},
         .messages = {},
         .status = several,
         .filesAfter = {dash, kanji},
         .keptOld = {kanji, dash},
         .written = {},
         .identity = ListIdentity::newList()},
        {.name = "only the dash form, Yes writes into it",
         .existing = {dash},
         .answers = {MessageButton::Yes},
         .messages = {overwrite(dash)},
         .status = saved,
         .filesAfter = {dash},
         .keptOld = {},
         .written = {dash},
         .identity = ListIdentity::dateNamed("{dir}/" + dash, 1)},
        {.name = "only the kanji form, No",
         .level = AssistLevel::Low,
         .existing = {kanji},
         .answers = {MessageButton::No},
         .messages = {overwrite(kanji)},
         .status = "保存をキャンセルしました。",
         .filesAfter = {kanji},
         .keptOld = {kanji},
         .written = {},
         .identity = ListIdentity::newList()},
    };
}

// tsuikah merging the schedule into a chosen existing file, then offering to delete the list's own
// file.
struct MergeRow
{
    QString name;
    QStringList filesAtStart; // the list opened at start, holding "old"
    // Written with targetBytes before the trigger and returned by the only file dialog.
    QString target;
    QByteArray targetBytes;
    // Answers to the deletion question, which only the rows with yotei.txt open ask.
    QList<MessageButton> answers;
    // Target text after the merge, compared after encoding with cp932. First row: items あ and い
    // come first, with the blank and tab gone from あ, the target's x and tab-indented y follow,
    // and under /memo the schedule's メモ comes before the target's t1.
    QString mergedText;
    QList<MessageRequest> messages;
    QString status;
    // Whether yotei.txt still exists afterwards.
    bool yoteiKept = false;
    bool trashBlocked = false; // a file stands where the desktop's trash would be
};

QList<MergeRow> mergeRows()
{
    // Deletion question; Yes is the default.
    const MessageRequest deleteYotei =
        question("リストデータの消去",
                 "リストを追加保存しました。現在のリストが不要である場合は、削除します。"
                 "\r\nyotei.txt\r\nをディスクから消去しますか？"
                 "消去したリストは元に戻せません。",
                 MessageButton::Yes | MessageButton::No, MessageButton::Yes);
    // No keeps yotei.txt; Yes moves it to the trash, or deletes it outright when a file blocks the
    // trash; from a new list no question is asked.
    return {
        {.name = "target with items and memo, current file kept",
         .filesAtStart = {"yotei.txt"},
         .target = "対象.txt",
         .targetBytes = "x\r\n\ty\r\n\r\n/memo\r\n\r\nt1\r\n",
         .answers = {MessageButton::No},
         .mergedText = "あ\r\nい\r\nx\r\n\ty\r\n\r\n/memo\r\nメモ\r\nt1\r\n",
         .messages = {deleteYotei},
         .status = "リストを追加保存しました。",
         .yoteiKept = true},
        {.name = "target with only a memo and a capital TXT, current file deleted",
         .filesAtStart = {"yotei.txt"},
         .target = "t.TXT",
         .targetBytes = "/memo\r\nt1\r\n",
         .answers = {MessageButton::Yes},
         .mergedText = "あ\r\nい\r\n\r\n\r\n/memo\r\nメモ\r\nt1\r\n",
         .messages = {deleteYotei},
         .status = "yotei.txtをゴミ箱へ移動しました。",
         .yoteiKept = false},
        {.name = "current file deleted for good where no trash takes it",
         .filesAtStart = {"yotei.txt"},
         .target = "t.txt",
         .targetBytes = "x\r\n",
         .answers = {MessageButton::Yes},
         .mergedText = "あ\r\nい\r\nx\r\n\r\n/memo\r\nメモ\r\n\r\n",
         .messages = {deleteYotei},
         .status = "ゴミ箱に移せず、完全に消去しました。",
         .yoteiKept = false,
         .trashBlocked = true},
        {.name = "from a new list: nothing to delete",
         .filesAtStart = {},
         .target = "t.txt",
         .targetBytes = "x\r\n",
         .answers = {},
         .mergedText = "あ\r\nい\r\nx\r\n\r\n/memo\r\nメモ\r\n\r\n",
         .messages = {},
         .status = "リストを追加保存しました。",
         .yoteiKept = false},
    };
}

// tsuikah with a target it refuses, by assist level, which decides whether a box comes with the
// status.
struct RefusedTargetRow
{
    QString name;
    AssistLevel level = AssistLevel::Middle;
    // Name of the file the dialog returns.
    QString target;
    QStringList targetFiles; // created holding "x"
    // Status after the refusal, which is also the box text.
    QString status;
    QList<MessageRequest> messages;
};

QList<RefusedTargetRow> refusedTargetRows()
{
    const QString missing = QStringLiteral("リストの追加保存に失敗しました。");
    const MessageRequest missingBox =
        errorBox("リストの追加保存に失敗しました。\r\n指定された追加先のリストが存在しません。");
    const QString onlyTxt = QStringLiteral("リストはtxt形式のテキストファイルに限ります。");
    // This refusal carries the error title but an Information icon and plain text.
    const MessageRequest onlyTxtBox{"エラー", onlyTxt, MessageIcon::Information, MessageButton::Ok,
                                    MessageButton::Ok};
    // A missing target shows a box at Middle and none at Low; a csv target shows a box only at
    // High, status only at Middle.
    return {
        {.name = "missing target, middle",
         .level = AssistLevel::Middle,
         .target = "none.txt",
         .targetFiles = {},
         .status = missing,
         .messages = {missingBox}},
        {.name = "missing target, low",
         .level = AssistLevel::Low,
         .target = "none.txt",
         .targetFiles = {},
         .status = missing,
         .messages = {}},
        {.name = "csv, high: box",
         .level = AssistLevel::High,
         .target = "list.csv",
         .targetFiles = {"list.csv"},
         .status = onlyTxt,
         .messages = {onlyTxtBox}},
        {.name = "csv, middle: status only",
         .level = AssistLevel::Middle,
         .target = "list.csv",
         .targetFiles = {"list.csv"},
         .status = onlyTxt,
         .messages = {}},
    };
}

// A save over the list's own file after another program changed it.
struct ChangedFileRow
{
    // Every field has a default, so rows name only what differs from an untouched uwagakih case.
    QString name{};
    QString command{};
    QString savedFirst{};  // a save of the program's own before anything else happens
    QStringList chosen{};  // what the file dialog returns
    QByteArray external{}; // what another program leaves in yotei.txt; empty: it is left alone
    // Answers consumed in order by the boxes in boxTitles.
    QList<MessageButton> answers{};
    QStringList boxTitles{};
    // Expected yotei.txt bytes afterwards; "ours" is the loaded list plus the added item as saved.
    QByteArray yoteiAfter{};
    QString status{};
    // Whether the schedule still counts as modified; the test then also checks the items and
    // identity are unchanged.
    bool stillUnsaved = false;
};

QList<ChangedFileRow> changedFileRows()
{
    const QByteArray external("other\r\n");
    // Bytes a save of the loaded "a" with the added item produces.
    const QByteArray ours("a\r\n\x82\xa2\r\n\r\n");
    const QString withdrawn = QStringLiteral("保存を取り消しました。");
    const QString changed = QStringLiteral("上書きの確認");
    // No to the changed-file question leaves the other program's bytes; Yes writes ours. No
    // question comes when the file is untouched, when the program's own save came last, or when
    // the same bytes are written back. hozon choosing yotei.txt first answers the ordinary
    // overwrite question and then meets the changed-file one.
    return {
        {.name = "uwagakih, No: nothing written",
         .command = "uwagakih",
         .external = external,
         .answers = {MessageButton::No},
         .boxTitles = {changed},
         .yoteiAfter = external,
         .status = withdrawn,
         .stillUnsaved = true},
        {.name = "uwagakih, Yes: written over",
         .command = "uwagakih",
         .external = external,
         .answers = {MessageButton::Yes},
         .boxTitles = {changed},
         .yoteiAfter = ours,
         .status = "リストを上書き保存しました。"},
        {.name = "uwagakih, file left alone: no question",
         .command = "uwagakih",
         .boxTitles = {},
         .yoteiAfter = ours,
         .status = "リストを上書き保存しました。"},
        {.name = "uwagakih after a save of its own: no question",
         .command = "uwagakih",
         .savedFirst = "shozon",
         .boxTitles = {},
         .yoteiAfter = ours,
         .status = "リストを上書き保存しました。"},
        {.name = "uwagakih, written back as it was: no question",
         .command = "uwagakih",
         .external = "a\r\n",
         .boxTitles = {},
         .yoteiAfter = ours,
         .status = "リストを上書き保存しました。"},
        {.name = "shozon over its own file, No",
         .command = "shozon",
         .external = external,
         .answers = {MessageButton::No},
         .boxTitles = {changed},
         .yoteiAfter = external,
         .status = withdrawn,
         .stillUnsaved = true},
        {.name = "hozon choosing its own file again, No",
         .command = "hozon",
         .chosen = {"{dir}/yotei.txt"},
         .external = external,
         .answers = {MessageButton::Yes, MessageButton::No},
         .boxTitles = {"上書き確認", changed},
         .yoteiAfter = external,
         .status = withdrawn,
         .stillUnsaved = true},
        {.name = "hozon under another name: no question",
         .command = "hozon",
         .chosen = {"{dir}/other.txt"},
         .external = external,
         .boxTitles = {},
         .yoteiAfter = external,
         .status = "リストを保存しました。"},
        // The merge reads the file as the other program left it, so nothing of it is lost.
        {.name = "tsuikah into its own file: merged, no question",
         .command = "tsuikah",
         .chosen = {"{dir}/yotei.txt"},
         .external = external,
         .boxTitles = {},
         .yoteiAfter = "a\r\n\x82\xa2\r\nother\r\n\r\n\r\n",
         .status = "リストを追加保存しました。"},
    };
}

// A save that fails: the chosen file and the answers to queue, the status and the titles of the
// boxes shown, the error box last.
struct FailedWriteRow
{
    // Row name shown by QtTest.
    QString name;
    QString command;
    AssistLevel level = AssistLevel::Middle;
    QString target; // chosen in the dialog, or the file in the way
    // Bare file names; verifyFailedWrite turns them into full paths before queuing.
    QStringList chosen;
    QList<MessageButton> answers;
    // Status afterwards, which must also open every error box's text.
    QString failure;
    // Every box in the order shown; empty at Low level.
    QStringList boxTitles;
};

// Each target exists holding "old" before start; the schedule gains an item the file's code page
// cannot hold. hozon and hozonas answer Yes to their overwrite questions so the failing write is
// reached; Low level rows expect no box at all.
QList<FailedWriteRow> refusedCharacterRows()
{
    const QString saveFailed = QStringLiteral("リストの保存に失敗しました。");
    const QString appendFailed = QStringLiteral("リストの追加保存に失敗しました。");
    const QString tomorrow = QStringLiteral("2026年12月14日.txt");
    return {
        {.name = "hozon, emoji",
         .command = "hozon",
         .target = "old.txt",
         .chosen = {"old.txt"},
         .answers = {MessageButton::Yes},
         .failure = saveFailed,
         .boxTitles = {"上書き確認", "エラー"}},
        {.name = "uwagakih, emoji",
         .command = "uwagakih",
         .level = AssistLevel::High,
         .target = "yotei.txt",
         .chosen = {},
         .answers = {},
         .failure = "リストの上書き保存に失敗しました。",
         .boxTitles = {"エラー"}},
        {.name = "shozon, emoji, low",
         .command = "shozon",
         .level = AssistLevel::Low,
         .target = "yotei.txt",
         .chosen = {},
         .answers = {},
         .failure = saveFailed,
         .boxTitles = {}},
        {.name = "hozonas, emoji",
         .command = "hozonas",
         .target = tomorrow,
         .chosen = {},
         .answers = {MessageButton::Yes},
         .failure = saveFailed,
         .boxTitles = {"保存確認", "エラー"}},
        {.name = "tsuikah, emoji",
         .command = "tsuikah",
         .target = "old.txt",
         .chosen = {"old.txt"},
         .answers = {},
         .failure = appendFailed,
         .boxTitles = {"エラー"}},
        {.name = "tsuikah, emoji, low",
         .command = "tsuikah",
         .level = AssistLevel::Low,
         .target = "old.txt",
         .chosen = {"old.txt"},
         .answers = {},
         .failure = appendFailed,
         .boxTitles = {}},
    };
}

// Each target is a folder; none of these rows expects an overwrite question, only the error box.
QList<FailedWriteRow> folderInTheWayRows()
{
    const QString saveFailed = QStringLiteral("リストの保存に失敗しました。");
    return {
        {.name = "hozon, folder",
         .command = "hozon",
         .target = "dir.txt",
         .chosen = {"dir.txt"},
         .answers = {},
         .failure = saveFailed,
         .boxTitles = {"エラー"}},
        {.name = "shozon, folder",
         .command = "shozon",
         .target = "yotei.txt",
         .chosen = {},
         .answers = {},
         .failure = saveFailed,
         .boxTitles = {"エラー"}},
        {.name = "hozonas, folder",
         .command = "hozonas",
         .target = "2026年12月14日.txt",
         .chosen = {},
         .answers = {},
         .failure = saveFailed,
         .boxTitles = {"エラー"}},
    };
}

// Runs the row's failing save and checks that it changed nothing. The error box names the reason,
// which holds the given text.
void verifyFailedWrite(GuiFixture &fx, const FailedWriteRow &row, const QString &reason)
{
    // The level is set before anything is queued, so the row's boxes follow it.
    setAssistLevel(*fx.window, row.level);
    // Snapshot taken before the trigger; a failure must leave it unchanged.
    const ListIdentity identity = fx.window->schedule().identity();
    for (const QString &name : row.chosen)
        fx.dialogs.queueFile(fx.pathOf(name));
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    QList<bool> enabledAtShow;
    // Runs at each dialog show, file or message, recording whether both windows took input right
    // then.
    fx.dialogs.onShow = [&] { enabledAtShow << windowsEnabled(*fx.window); };

    fx.trigger(row.command);

    QCOMPARE(fx.window->status(), row.failure);
    // An error box must be answerable.
    QCOMPARE(enabledAtShow, QList<bool>(enabledAtShow.size(), true));
    QCOMPARE(titlesOf(fx.dialogs.messages), row.boxTitles);
    for (const MessageRequest &box : errorBoxesIn(fx.dialogs.messages)) {
        QCOMPARE(box.icon, MessageIcon::Critical);
        // The error text must start with the status text and a CRLF, the reason following.
        QVERIFY2(box.text.startsWith(row.failure + "\r\n"), qPrintable(box.text));
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    }
    // Identity, caption and the schedule are what they were; no deletion question follows.
    QCOMPARE(fx.window->schedule().identity(), identity);
    QCOMPARE(fx.window->windowTitle(), identity.caption);
    // Both callers leave exactly one pending item and an active item, so a failed write must not
    // have emptied the schedule the way a merge does.
    QCOMPARE(fx.window->schedule().pendingCount(), 1);
    QVERIFY(fx.window->schedule().hasActiveItem());
    QVERIFY(windowsEnabled(*fx.window));
    // Every queued answer must have been consumed, so a row with too many answers fails here.
    QCOMPARE(fx.dialogs.pendingAnswers(), 0);
}

} // namespace

// Registering the row structs lets QtTest carry them in a data column; QFETCH(…, row) reads the
// column named row that addRows fills.
Q_DECLARE_METATYPE(SaveRow)
Q_DECLARE_METATYPE(OverwriteRow)
Q_DECLARE_METATYPE(TomorrowRow)
Q_DECLARE_METATYPE(MergeRow)
Q_DECLARE_METATYPE(RefusedTargetRow)
Q_DECLARE_METATYPE(FailedWriteRow)
Q_DECLARE_METATYPE(ChangedFileRow)

class TestSaveCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot runs before the test of the same name, which then runs once per row.
    void saveWritesListAndNamesIt_data();
    void saveWritesListAndNamesIt();
    void emptyScheduleSavesNothing_data();
    void emptyScheduleSavesNothing();
    void hozonOverwriteQuestion_data();
    void hozonOverwriteQuestion();
    void uwagakihWritesNamedListInProgramFolder();
    void uwagakihOnVanishedFile_data();
    void uwagakihOnVanishedFile();
    void hozonasTomorrow_data();
    void hozonasTomorrow();
    void tsuikahMerges_data();
    void tsuikahMerges();
    void tsuikahRefusesTarget_data();
    void tsuikahRefusesTarget();
    void refusedCharacterKeepsEverything_data();
    void refusedCharacterKeepsEverything();
    void folderInTheWayKeepsEverything_data();
    void folderInTheWayKeepsEverything();
    void oneDialogForAllListCommands();
    void longActiveItemIsNeverCut();
    void appendIntoOwnFileKeepsIt();
    void saveOverFileChangedElsewhere_data();
    void saveOverFileChangedElsewhere();
    void hensyufile_data();
    void hensyufile();
    void listChangedWhileChoosingStaysOutOfTheFile();
};

void TestSaveCommands::saveWritesListAndNamesIt_data()
{
    addRows(saveRows());
}

void TestSaveCommands::saveWritesListAndNamesIt()
{
    QFETCH(SaveRow, row);

    GuiFixture fx;
    QVERIFY(fx.start());
    // The program folder is read after start, and every "{dir}" in the row is expanded with it.
    const QString dir = fx.programFolder();
    fillSample(*fx.window);
    // Only rows that open a dialog queue a path; the others queue nothing.
    for (const QString &path : row.chosen)
        fx.dialogs.queueFile(inDir(path, dir));

    fx.trigger(row.command);

    // Exactly one file, the one written, is in the folder.
    QCOMPARE(filesIn(dir), QStringList{row.written});
    QCOMPARE(fx.readFile(row.written), sampleBytes);
    QCOMPARE(fx.window->schedule().listTitle(), inDir(row.title, dir));
    QCOMPARE(fx.window->schedule().currentListPath(), inDir(row.path, dir));
    QCOMPARE(fx.window->windowTitle(), row.caption);
    QCOMPARE(fx.window->status(), QString("リストを保存しました。"));
    // A plain save over no existing file raises no box.
    QVERIFY(fx.dialogs.messages.isEmpty());
    QCOMPARE(titlesOf(fx.dialogs.fileDialogs), row.fileDialogs);
    for (const FileDialogRequest &request : fx.dialogs.fileDialogs)
        QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    // The schedule stays as it was; only the append-save empties it.
    QCOMPARE(fx.window->schedule().pendingCount(), 2);
}

void TestSaveCommands::emptyScheduleSavesNothing_data()
{
    QTest::addColumn<QString>("command");
    // Rows are named by the command strings; trigger takes the same name.
    for (const char *command : {"hozon", "uwagakih", "shozon", "hozonas", "tsuikah"})
        QTest::newRow(command) << command;
}

void TestSaveCommands::emptyScheduleSavesNothing()
{
    QFETCH(QString, command);
    GuiFixture fx;
    QVERIFY(fx.start());
    // Blanks only in the active item count as no item; a memo alone is not worth a file.
    fillSchedule(*fx.window, QStringLiteral(" \t "), {}, QStringLiteral("メモ"));
    // Queued but never consumed: the empty check must come before any dialog opens.
    fx.dialogs.queueFile(fx.pathOf("x.txt"));

    fx.trigger(command);

    QCOMPARE(fx.window->status(), QString("リストは空です。"));
    QVERIFY(fx.dialogs.fileDialogs.isEmpty());
    QVERIFY(fx.dialogs.messages.isEmpty());
    // Nothing, not even a memo-only file, is written.
    QCOMPARE(filesIn(fx.programFolder()), QStringList());
}

void TestSaveCommands::hozonOverwriteQuestion_data()
{
    addRows(overwriteRows());
}

void TestSaveCommands::hozonOverwriteQuestion()
{
    QFETCH(OverwriteRow, row);

    GuiFixture fx;
    QVERIFY(fx.start());
    const QString dir = fx.programFolder();
    fillSample(*fx.window);
    fx.writeFile("old.txt", "old\r\n");
    const QString oldPath = fx.pathOf("old.txt");
    // Queue order: the first dialog returns old.txt, the answer goes to the overwrite question,
    // and new.txt serves a second dialog, which only No opens.
    fx.dialogs.queueFile(oldPath);
    fx.dialogs.queueAnswer(row.answer);
    fx.dialogs.queueFile(fx.pathOf("new.txt"));

    fx.trigger(MenuName::hozon);

    const MessageRequest overwrite =
        question("上書き確認", "既に存在する名前です。\r\n" + oldPath + "\r\n上書きしますか？",
                 MessageButton::Yes | MessageButton::No | MessageButton::Cancel, MessageButton::No);
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{overwrite});
    QCOMPARE(fx.readFile("old.txt"), row.oldAfter);
    QCOMPARE(exists(fx.pathOf("new.txt")), row.newWritten);
    QCOMPARE(fx.readFile("new.txt"), row.newAfter);
    QCOMPARE(fx.window->status(), row.status);
    QStringList dialogPaths;
    for (const FileDialogRequest &request : fx.dialogs.fileDialogs)
        dialogPaths << request.initialPath;
    // Paths expanded the same way as the row's expectation.
    QCOMPARE(dialogPaths, inDir(row.dialogPaths, dir));
    QCOMPARE(fx.window->schedule().identity(), inDir(row.identity, dir));
}

void TestSaveCommands::uwagakihWritesNamedListInProgramFolder()
{
    GuiFixture fx;
    // Written before start, so the window loads this as its list.
    fx.writeFile("yotei.txt", "\x8c\xc3\x82\xa2\r\n");
    QVERIFY(fx.start());
    fx.window->schedule().addAtEnd(QStringLiteral("い"));
    // A dialog used meanwhile in another folder does not move the list's file.
    fx.dialogs.queueFile(fx.root.filePath("elsewhere.txt"));
    fx.window->context().listFileDialog().chooseToOpen();
    // Drops the requests recorded so far, so the checks below see only what uwagakih did.
    fx.dialogs.clear();

    fx.trigger(MenuName::uwagakih);

    // The loaded item's bytes are kept, the added item follows, and a blank line ends the file.
    QCOMPARE(fx.readFile("yotei.txt"), QByteArray("\x8c\xc3\x82\xa2\r\n\x82\xa2\r\n\r\n"));
    QCOMPARE(fx.window->status(), QString("リストを上書き保存しました。"));
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::yotei());
    QCOMPARE(fx.window->windowTitle(), app + " [yotei.txt]");
    QVERIFY(fx.dialogs.messages.isEmpty());
    QVERIFY(fx.dialogs.fileDialogs.isEmpty());
}

void TestSaveCommands::uwagakihOnVanishedFile_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QList<MessageRequest>>("boxes");
    // Same box at High and Middle; Low keeps the status only.
    const QList<MessageRequest> box{
        errorBox("リストの上書き保存に失敗しました。\r\nリストが消去されているか、"
                 "他のディレクトリへ移動している可能性があります。")};
    QTest::newRow("high") << AssistLevel::High << box;
    QTest::newRow("middle") << AssistLevel::Middle << box;
    QTest::newRow("low") << AssistLevel::Low << QList<MessageRequest>{};
}

void TestSaveCommands::uwagakihOnVanishedFile()
{
    QFETCH(AssistLevel, level);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    // Removed after start, so the window still holds yotei.txt as its open list when uwagakih
    // runs.
    QVERIFY(QFile::remove(fx.pathOf("yotei.txt")));

    fx.trigger(MenuName::uwagakih);

    QCOMPARE(fx.window->status(), QString("リストの上書き保存に失敗しました。"));
    QTEST(fx.dialogs.messages, "boxes");
    // uwagakih does not recreate the file it lost.
    QCOMPARE(filesIn(fx.programFolder()), QStringList());
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::yotei());
}

void TestSaveCommands::hozonasTomorrow_data()
{
    addRows(tomorrowRows());
}

void TestSaveCommands::hozonasTomorrow()
{
    QFETCH(TomorrowRow, row);

    GuiFixture fx;
    // One minute before midnight, set before start, so tomorrow's names in tomorrowRows follow
    // from it.
    fx.clock.set(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 0)));
    QVERIFY(fx.start());
    const QString dir = fx.programFolder();
    setAssistLevel(*fx.window, row.level);
    fillSample(*fx.window);
    // The existing tomorrow files are written after start, so the window has not loaded them.
    for (const QString &name : row.existing)
        fx.writeFile(name, "old\r\n");
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    fx.trigger(MenuName::hozonas);

    QCOMPARE(fx.dialogs.messages, inDir(row.messages, dir));
    QCOMPARE(fx.window->status(), row.status);
    QCOMPARE(filesIn(dir), row.filesAfter);
    for (const QString &name : row.keptOld)
        QCOMPARE(fx.readFile(name), QByteArray("old\r\n"));
    for (const QString &name : row.written)
        QCOMPARE(fx.readFile(name), sampleBytes);
    const ListIdentity identity = inDir(row.identity, dir);
    QCOMPARE(fx.window->schedule().identity(), identity);
    QCOMPARE(fx.window->windowTitle(), identity.caption);
}

void TestSaveCommands::tsuikahMerges_data()
{
    addRows(mergeRows());
}

void TestSaveCommands::tsuikahMerges()
{
    QFETCH(MergeRow, row);

    GuiFixture fx;
    // Written before start, so a row with yotei.txt begins with it as the open list.
    for (const QString &name : row.filesAtStart)
        fx.writeFile(name, "old\r\n");
    QVERIFY(fx.start());
    fillSchedule(*fx.window, QStringLiteral(" あ\t"), {QStringLiteral("い")},
                 QStringLiteral("メモ"));
    // Text left in the input box must be cleared by the merge too.
    inputBox(*fx.window)->setText(QStringLiteral("typed"));
    fx.writeFile(row.target, row.targetBytes);
    // A plain file where the trash folder would be forces the permanent deletion path.
    if (row.trashBlocked)
        QVERIFY(putBytes(fx.home.dataFolder() + QStringLiteral("/Trash"), ""));
    // The only dialog returns the target.
    fx.dialogs.queueFile(fx.pathOf(row.target));
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    QList<bool> enabledAtShow;
    fx.dialogs.onShow = [&] { enabledAtShow << windowsEnabled(*fx.window); };

    fx.trigger(MenuName::tsuikah);

    // The merged text is compared as encoded bytes.
    QCOMPARE(fx.readFile(row.target), cp932(row.mergedText));
    // The file dialog comes before the merge, the deletion question after it.
    QCOMPARE(enabledAtShow, QList<bool>(enabledAtShow.size(), true));
    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    QCOMPARE(fx.dialogs.fileDialogs[0].title, QString("追加保存"));
    QCOMPARE(fx.dialogs.fileDialogs[0].mode, FileDialogRequest::Mode::Save);
    QCOMPARE(fx.dialogs.messages, row.messages);
    QCOMPARE(fx.window->status(), row.status);
    QCOMPARE(exists(fx.pathOf("yotei.txt")), row.yoteiKept);

    // After any merge the window is a fresh new list: empty active item, no pending items, no memo
    // in either place, elapsed "0".
    const ScheduleList &schedule = fx.window->schedule();
    QCOMPARE(schedule.active(), QString());
    QCOMPARE(schedule.pendingCount(), 0);
    QCOMPARE(schedule.memo(), QString());
    QCOMPARE(memoWindow(*fx.window)->textBox()->toPlainText(), QString());
    QCOMPARE(inputBox(*fx.window)->text(), QString());
    QCOMPARE(schedule.activeElapsed(), QString("0"));
    QCOMPARE(schedule.identity(), ListIdentity::newList());
    QCOMPARE(fx.window->windowTitle(), app + " [新規リスト]");
    QVERIFY(windowsEnabled(*fx.window));
}

void TestSaveCommands::tsuikahRefusesTarget_data()
{
    addRows(refusedTargetRows());
}

void TestSaveCommands::tsuikahRefusesTarget()
{
    QFETCH(RefusedTargetRow, row);

    GuiFixture fx;
    // Loaded at start: a becomes active and b pending.
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, row.level);
    for (const QString &name : row.targetFiles)
        fx.writeFile(name, "x\r\n");
    fx.dialogs.queueFile(fx.pathOf(row.target));

    fx.trigger(MenuName::tsuikah);

    QCOMPARE(fx.window->status(), row.status);
    QCOMPARE(fx.dialogs.messages, row.messages);
    for (const QString &name : row.targetFiles)
        QCOMPARE(fx.readFile(name), QByteArray("x\r\n"));
    // The refusal leaves the loaded list as it was.
    QCOMPARE(fx.window->schedule().active(), QString("a"));
    QCOMPARE(fx.window->schedule().pendingCount(), 1);
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::yotei());
}

void TestSaveCommands::refusedCharacterKeepsEverything_data()
{
    addRows(refusedCharacterRows());
}

// An item code page 932 cannot hold, saved over an existing file.
void TestSaveCommands::refusedCharacterKeepsEverything()
{
    QFETCH(FailedWriteRow, row);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "old\r\n");
    // When the target is yotei.txt this writes the same file again with the same bytes.
    fx.writeFile(row.target, "old\r\n");
    QVERIFY(fx.start());
    // Added to the loaded list, which already holds "old" as its active item.
    fx.window->schedule().addAtEnd(QStringLiteral("絵\U0001F600文字"));

    // The reason names the refused character.
    verifyFailedWrite(fx, row, "U+1F600");

    QCOMPARE(fx.readFile(row.target), QByteArray("old\r\n"));
    QCOMPARE(fx.readFile("yotei.txt"), QByteArray("old\r\n"));
}

void TestSaveCommands::folderInTheWayKeepsEverything_data()
{
    addRows(folderInTheWayRows());
}

// A folder where the file should be written.
void TestSaveCommands::folderInTheWayKeepsEverything()
{
    QFETCH(FailedWriteRow, row);

    GuiFixture fx;
    // The folder exists before start, so it is there when the command writes.
    QVERIFY(QDir(fx.programFolder()).mkdir(row.target));
    QVERIFY(fx.start());
    fillSchedule(*fx.window, QStringLiteral("a"), {QStringLiteral("b")});

    // The reason names the file.
    verifyFailedWrite(fx, row, fx.pathOf(row.target));

    // The folder is neither removed nor replaced.
    QVERIFY(QFileInfo(fx.pathOf(row.target)).isDir());
}

void TestSaveCommands::oneDialogForAllListCommands()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fillSample(*fx.window);
    // Only one file is queued; the two later dialogs get nothing and count as cancelled.
    fx.dialogs.queueFile(fx.pathOf("a.txt"));
    fx.trigger(MenuName::hozon);
    fx.trigger(MenuName::tsuikah); // cancelled
    setAssistLevel(*fx.window, AssistLevel::Low);
    fx.trigger(MenuName::hiraku); // cancelled

    const QList<FileDialogRequest> &requests = fx.dialogs.fileDialogs;
    QCOMPARE(requests.size(), 3);
    const QString filter = QStringLiteral("テキストファイル(*.txt)");
    using Mode = FileDialogRequest::Mode;
    // The first dialog opens at the program folder; later ones open at the last file chosen,
    // whatever the command.
    QCOMPARE(requests[0],
             (FileDialogRequest{Mode::Save, "リストを保存", filter, "txt", fx.programFolder()}));
    QCOMPARE(requests[1],
             (FileDialogRequest{Mode::Save, "追加保存", filter, "txt", fx.pathOf("a.txt")}));
    QCOMPARE(requests[2],
             (FileDialogRequest{Mode::Open, "リストを開く", filter, "txt", fx.pathOf("a.txt")}));
    // Cancelling changes nothing.
    QCOMPARE(fx.window->status(), QString());
    // The cancelled commands keep the list on the file hozon wrote.
    QCOMPARE(fx.window->schedule().currentListPath(), fx.pathOf("a.txt"));
    QCOMPARE(fx.window->schedule().pendingCount(), 2);
}

// The one-line box used to stop at 32,767 characters and the cut text was saved.
void TestSaveCommands::longActiveItemIsNeverCut()
{
    GuiFixture fx;
    // Each line is longer than 32,767 characters, and the file ends in an empty memo section.
    const QByteArray bytes = QByteArray(40000, 'x') + "\r\n" + QByteArray(40000, 'y') + "\r\n\r\n";
    fx.writeFile("yotei.txt", bytes);
    QVERIFY(fx.start());
    // The active box holds the whole first line.
    QCOMPARE(activeBox(*fx.window)->text().size(), 40000);
    fx.trigger(MenuName::uwagakih);
    QCOMPARE(fx.readFile("yotei.txt"), bytes);
}

// Appending the list to its own file merges it there; offering to delete "the current list"
// afterwards would offer to delete what was just saved.
void TestSaveCommands::appendIntoOwnFileKeepsIt()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    // The dialog returns the list's own file.
    fx.dialogs.queueFile(fx.pathOf("yotei.txt"));

    fx.trigger(MenuName::tsuikah);

    // No deletion question, since the target is the list's own file.
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{});
    // The file gains its own items again: a and b twice, then the memo section.
    QCOMPARE(fx.readFile("yotei.txt"), QByteArray("a\r\nb\r\na\r\nb\r\n\r\n\r\n"));
    QCOMPARE(fx.window->status(), QString("リストを追加保存しました。"));
    // The schedule is emptied as after any merge.
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
}

void TestSaveCommands::saveOverFileChangedElsewhere_data()
{
    addRows(changedFileRows());
}

void TestSaveCommands::saveOverFileChangedElsewhere()
{
    QFETCH(ChangedFileRow, row);
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    fx.window->schedule().addAtEnd(QStringLiteral("い"));
    // A save made by the program first, before any outside change.
    if (!row.savedFirst.isEmpty())
        fx.trigger(row.savedFirst);
    // Written after start, playing the other program; rows with no external bytes leave the file
    // alone.
    if (!row.external.isEmpty())
        fx.writeFile("yotei.txt", row.external);
    for (const QString &path : row.chosen)
        fx.dialogs.queueFile(inDir(path, fx.programFolder()));
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    fx.trigger(row.command);

    QCOMPARE(titlesOf(fx.dialogs.messages), row.boxTitles);
    // Every changed-file box must match in full: Exclamation icon, Yes and No, with No as the
    // default.
    for (const MessageRequest &box : fx.dialogs.messages)
        if (box.title == "上書きの確認")
            QCOMPARE(box,
                     MessageRequest({"上書きの確認",
                                     "「yotei.txt」は他のプログラムによって変更されています。"
                                     "上書きしますか？",
                                     MessageIcon::Exclamation,
                                     MessageButton::Yes | MessageButton::No, MessageButton::No}));
    // Every box shown had an answer queued for it.
    QCOMPARE(fx.dialogs.unanswered, 0);
    QCOMPARE(fx.readFile("yotei.txt"), row.yoteiAfter);
    QCOMPARE(fx.window->status(), row.status);
    const ScheduleList &schedule = fx.window->schedule();
    QCOMPARE(schedule.isModified(), row.stillUnsaved);
    // After No the list is exactly the loaded one plus the added item, still on yotei.txt.
    if (row.stillUnsaved) {
        QCOMPARE(schedule.active(), QString("a"));
        QCOMPARE(schedule.pending()->texts(), QStringList{"い"});
        QCOMPARE(schedule.identity(), ListIdentity::yotei());
    }
}

// What the file dialog shows is the list as it stood when 保存 was chosen; a reminder that
// rewrites or removes items meanwhile changes the schedule, not what is written, and the list
// stays unsaved.
void TestSaveCommands::listChangedWhileChoosingStaysOutOfTheFile()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fillSample(*fx.window);
    ScheduleList &schedule = fx.window->schedule();
    fx.dialogs.queueFile(fx.pathOf("mine.txt"));
    // Runs while the dialog is up, rewriting, removing and adding items and clearing the memo.
    fx.dialogs.onShow = [&schedule] {
        schedule.replaceRow(0, QStringLiteral("書き換えた予定"));
        schedule.removeRow(1);
        schedule.addAtEnd(QStringLiteral("後からの予定"));
        schedule.setMemo(QString());
    };

    fx.trigger(MenuName::hozon);

    // The file holds the schedule as it stood when hozon was triggered.
    QCOMPARE(fx.readFile("mine.txt"), sampleBytes);
    QVERIFY(schedule.isModified());
    // The edits made meanwhile stay in the schedule.
    QCOMPARE(schedule.pendingText(0), QStringLiteral("書き換えた予定"));
}

void TestSaveCommands::hensyufile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    // The box text names the list: a new list, or yotei.txt loaded at start.
    QTest::newRow("new list") << QStringList{} << "現在、新規リストを編集中";
    QTest::newRow("yotei.txt") << QStringList{"yotei.txt"}
                               << "現在、自動呼び出しの「yotei.txt」を編集中";
}

void TestSaveCommands::hensyufile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    GuiFixture fx;
    for (const QString &name : files)
        fx.writeFile(name, "a\r\n");
    QVERIFY(fx.start());

    QString statusAtShow;
    // Captures the status while the box is up.
    fx.dialogs.onShow = [&] { statusAtShow = fx.window->status(); };

    fx.trigger(MenuName::hensyufile);

    QCOMPARE(statusAtShow, QString("リスト名表示中"));
    const MessageRequest box{"リスト名", text, MessageIcon::Information, MessageButton::Ok,
                             MessageButton::Ok};
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{box});
    // The status is cleared once the box closes.
    QCOMPARE(fx.window->status(), QString());
}

// Creates the application and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSaveCommands)
#include "tst_savecommands.moc"
