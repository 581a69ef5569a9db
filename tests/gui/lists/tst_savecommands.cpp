#include "GuiFixture.h"
#include "ItemInputBox.h"
#include "ListTestHelpers.h"
#include "MemoWindow.h"
#include "MenuName.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace ListTestHelpers;

namespace {

const QString app = QStringLiteral("ZUMokスケジューラー");

bool windowsEnabled(Form1 &window)
{
    return window.isEnabled() && window.memoWindow()->isEnabled();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The schedule most tests save: a Japanese active item that needs cleaning, a pending item and a
// memo with an empty line inside.
void fillSample(Form1 &window)
{
    fillSchedule(window, QStringLiteral(" あ\t"), {QStringLiteral("い"), QStringLiteral("b")},
                 QStringLiteral("メモ\r\n\r\n2行目"));
}
const QByteArray sampleBytes("\x82\xa0\r\n\x82\xa2\r\nb\r\n\r\n/memo\r\n\x83\x81\x83\x82\r\n\r\n"
                             "2\x8d\x73\x96\xda\r\n");

} // namespace

class TestSaveCommands : public QObject
{
    Q_OBJECT

private slots:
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
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void oneDialogForAllListCommands();
    void longActiveItemIsNeverCut();
    void appendIntoOwnFileKeepsIt();
    void hensyufile_data();
    void hensyufile();
};

void TestSaveCommands::saveWritesListAndNamesIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chosen"); // what the file dialog returns; {dir} is the folder
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");

    QTest::newRow("hozon") << "hozon"
                           << "{dir}/mine.txt"
                           << "mine.txt"
                           << "「{dir}/mine.txt」"
                           << "{dir}/mine.txt" << app;
    QTest::newRow("uwagakih on a new list, name typed without extension")
        << "uwagakih"
        << "{dir}/mine"
        << "mine.txt"
        << "「{dir}/mine.txt」"
        << "{dir}/mine.txt" << app;
    QTest::newRow("shozon") << "shozon"
                            << ""
                            << "yotei.txt"
                            << "自動呼び出しの「yotei.txt」"
                            << "yotei.txt" << app + " [yotei.txt]";
    QTest::newRow("hozonas") << "hozonas"
                             << ""
                             << "2026年12月14日.txt"
                             << "「{dir}/2026年12月14日.txt」"
                             << "{dir}/2026年12月14日.txt" << app + " [14日のリスト]";
}

void TestSaveCommands::saveWritesListAndNamesIt()
{
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, title);
    QFETCH(QString, path);
    QFETCH(QString, caption);

    GuiFixture fx;
    QVERIFY(fx.start());
    const QString dir = fx.programFolder();
    fillSample(*fx.window);
    if (!chosen.isEmpty())
        fx.dialogs.queueFile(chosen.replace("{dir}", dir));

    fx.trigger(command);

    QCOMPARE(filesIn(dir), QStringList{written});
    QCOMPARE(fx.readFile(written), sampleBytes);
    QCOMPARE(fx.window->schedule().listTitle(), title.replace("{dir}", dir));
    QCOMPARE(fx.window->schedule().currentListPath(), path.replace("{dir}", dir));
    QCOMPARE(fx.window->windowTitle(), caption);
    QCOMPARE(fx.window->status(), QString("リストを保存しました。"));
    QVERIFY(fx.dialogs.messages.isEmpty());
    if (!chosen.isEmpty()) {
        QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
        QCOMPARE(fx.dialogs.fileDialogs[0].title, QString("リストを保存"));
        QCOMPARE(fx.dialogs.fileDialogs[0].mode, FileDialogRequest::Mode::Save);
    }
    // The schedule stays as it was; only the append-save empties it.
    QCOMPARE(fx.window->schedule().pendingCount(), 2);
}

void TestSaveCommands::emptyScheduleSavesNothing_data()
{
    QTest::addColumn<QString>("command");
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
    fx.dialogs.queueFile(fx.pathOf("x.txt"));

    fx.trigger(command);

    QCOMPARE(fx.window->status(), QString("リストは空です。"));
    QVERIFY(fx.dialogs.fileDialogs.isEmpty());
    QVERIFY(fx.dialogs.messages.isEmpty());
    QCOMPARE(filesIn(fx.programFolder()), QStringList());
}

void TestSaveCommands::hozonOverwriteQuestion_data()
{
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QByteArray>("oldAfter");
    QTest::addColumn<bool>("newWritten");
    QTest::addColumn<QString>("status");

    QTest::newRow("Yes overwrites")
        << MessageButton::Yes << sampleBytes << false << "リストを保存しました。";
    QTest::newRow("No shows the dialog again")
        << MessageButton::No << QByteArray("old\r\n") << true << "リストを保存しました。";
    QTest::newRow("Cancel ends without writing")
        << MessageButton::Cancel << QByteArray("old\r\n") << false << "";
}

void TestSaveCommands::hozonOverwriteQuestion()
{
    QFETCH(MessageButton, answer);
    QFETCH(QByteArray, oldAfter);
    QFETCH(bool, newWritten);
    QFETCH(QString, status);

    GuiFixture fx;
    QVERIFY(fx.start());
    fillSample(*fx.window);
    fx.writeFile("old.txt", "old\r\n");
    const QString oldPath = fx.pathOf("old.txt");
    fx.dialogs.queueFile(oldPath);
    fx.dialogs.queueAnswer(answer);
    fx.dialogs.queueFile(fx.pathOf("new.txt"));

    fx.trigger("hozon");

    const MessageRequest question{
        "上書き確認", "既に存在する名前です。\r\n" + oldPath + "\r\n上書きしますか？",
        MessageIcon::Question, MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
        MessageButton::No};
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question});
    QCOMPARE(fx.readFile("old.txt"), oldAfter);
    QCOMPARE(exists(fx.pathOf("new.txt")), newWritten);
    QCOMPARE(fx.window->status(), status);
    if (newWritten) {
        QCOMPARE(fx.readFile("new.txt"), sampleBytes);
        QCOMPARE(fx.dialogs.fileDialogs.size(), 2);
        QCOMPARE(fx.dialogs.fileDialogs[1].initialPath, oldPath);
        QCOMPARE(fx.window->schedule().currentListPath(), fx.pathOf("new.txt"));
    } else if (status.isEmpty()) {
        QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    } else {
        QCOMPARE(fx.window->schedule().currentListPath(), oldPath);
    }
}

void TestSaveCommands::uwagakihWritesNamedListInProgramFolder()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "\x8c\xc3\x82\xa2\r\n");
    QVERIFY(fx.start());
    fx.window->schedule().addAtEnd(QStringLiteral("い"));
    // A dialog used meanwhile in another folder does not move the list's file.
    fx.dialogs.queueFile(fx.root.filePath("elsewhere.txt"));
    fx.window->listFileDialog().chooseToOpen();
    fx.dialogs.clear();

    fx.trigger("uwagakih");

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
    QTest::addColumn<bool>("box");
    QTest::newRow("high") << AssistLevel::High << true;
    QTest::newRow("middle") << AssistLevel::Middle << true;
    QTest::newRow("low") << AssistLevel::Low << false;
}

void TestSaveCommands::uwagakihOnVanishedFile()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, box);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    QVERIFY(QFile::remove(fx.pathOf("yotei.txt")));

    fx.trigger("uwagakih");

    QCOMPARE(fx.window->status(), QString("リストの上書き保存に失敗しました。"));
    QList<MessageRequest> expected;
    if (box)
        expected << errorBox("リストの上書き保存に失敗しました。\r\nリストが消去されているか、"
                             "他のディレクトリへ移動している可能性があります。");
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(filesIn(fx.programFolder()), QStringList());
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::yotei());
}

void TestSaveCommands::hozonasTomorrow_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("asked"); // file named in the question
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<QString>("status");

    const QString kanji = QStringLiteral("2026年2月1日.txt");
    const QString dash = QStringLiteral("2026-2-1.txt");
    const QString saved = QStringLiteral("リストを保存しました。");
    QTest::newRow("neither exists: the kanji form is created")
        << AssistLevel::Middle << QStringList{} << MessageButton::None << kanji << "" << false
        << saved;
    QTest::newRow("both exist") << AssistLevel::Middle << QStringList{kanji, dash}
                                << MessageButton::None << ""
                                << "" << true << "明日の予定が複数存在しています。";
    QTest::newRow("both exist, low level: status only")
        << AssistLevel::Low << QStringList{kanji, dash} << MessageButton::None << ""
        << "" << false << "明日の予定が複数存在しています。";
    QTest::newRow("only the dash form, Yes writes into it")
        << AssistLevel::Middle << QStringList{dash} << MessageButton::Yes << dash << dash << false
        << saved;
    QTest::newRow("only the kanji form, No")
        << AssistLevel::Low << QStringList{kanji} << MessageButton::No << "" << kanji << false
        << "保存をキャンセルしました。";
}

void TestSaveCommands::hozonasTomorrow()
{
    QFETCH(AssistLevel, level);
    QFETCH(QStringList, existing);
    QFETCH(MessageButton, answer);
    QFETCH(QString, written);
    QFETCH(QString, asked);
    QFETCH(bool, errorShown);
    QFETCH(QString, status);

    GuiFixture fx;
    fx.clock.set(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 0)));
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    fillSample(*fx.window);
    for (const QString &name : existing)
        fx.writeFile(name, "old\r\n");
    if (answer != MessageButton::None)
        fx.dialogs.queueAnswer(answer);

    fx.trigger("hozonas");

    QList<MessageRequest> expected;
    if (!asked.isEmpty())
        expected << MessageRequest{"保存確認",
                                   "明日のリストは既に存在しています。\r\n" + fx.pathOf(asked) +
                                       "\r\n上書き保存しますか？",
                                   MessageIcon::Question, MessageButton::Yes | MessageButton::No,
                                   MessageButton::Yes};
    if (errorShown)
        expected << errorBox("リストの保存に失敗しました。\r\n明日のリストが複数存在しています。");
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(fx.window->status(), status);

    QStringList files = existing;
    if (!written.isEmpty() && !files.contains(written))
        files << written;
    files.sort();
    QCOMPARE(filesIn(fx.programFolder()), files);
    for (const QString &name : existing) {
        if (name != written)
            QCOMPARE(fx.readFile(name), QByteArray("old\r\n"));
    }
    if (written.isEmpty()) {
        QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    } else {
        QCOMPARE(fx.readFile(written), sampleBytes);
        QCOMPARE(fx.window->schedule().listTitle(), "「" + fx.pathOf(written) + "」");
        QCOMPARE(fx.window->schedule().currentListPath(), fx.pathOf(written));
        QCOMPARE(fx.window->windowTitle(), app + " [1日のリスト]");
    }
}

void TestSaveCommands::tsuikahMerges_data()
{
    QTest::addColumn<bool>("fromYotei");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("targetBytes");
    QTest::addColumn<MessageButton>("deleteAnswer");
    QTest::addColumn<QString>("mergedText");
    QTest::addColumn<QString>("status");

    QTest::newRow("target with items and memo, current file kept")
        << true << "対象.txt" << QByteArray("x\r\n\ty\r\n\r\n/memo\r\n\r\nt1\r\n")
        << MessageButton::No << "あ\r\nい\r\nx\r\n\ty\r\n\r\n/memo\r\nメモ\r\nt1\r\n"
        << "リストを追加保存しました。";
    QTest::newRow("target with only a memo and a capital TXT, current file deleted")
        << true << "t.TXT" << QByteArray("/memo\r\nt1\r\n") << MessageButton::Yes
        << "あ\r\nい\r\n\r\n\r\n/memo\r\nメモ\r\nt1\r\n"
        << "ディスクから消去しました。";
    QTest::newRow("from a new list: nothing to delete")
        << false << "t.txt" << QByteArray("x\r\n") << MessageButton::None
        << "あ\r\nい\r\nx\r\n\r\n/memo\r\nメモ\r\n\r\n"
        << "リストを追加保存しました。";
}

void TestSaveCommands::tsuikahMerges()
{
    QFETCH(bool, fromYotei);
    QFETCH(QString, target);
    QFETCH(QByteArray, targetBytes);
    QFETCH(MessageButton, deleteAnswer);
    QFETCH(QString, mergedText);
    QFETCH(QString, status);

    GuiFixture fx;
    if (fromYotei)
        fx.writeFile("yotei.txt", "old\r\n");
    QVERIFY(fx.start());
    fillSchedule(*fx.window, QStringLiteral(" あ\t"), {QStringLiteral("い")},
                 QStringLiteral("メモ"));
    fx.window->text1()->setText(QStringLiteral("typed"));
    fx.writeFile(target, targetBytes);
    fx.dialogs.queueFile(fx.pathOf(target));
    if (deleteAnswer != MessageButton::None)
        fx.dialogs.queueAnswer(deleteAnswer);

    QList<bool> enabledAtShow;
    fx.dialogs.onShow = [&] { enabledAtShow << windowsEnabled(*fx.window); };

    fx.trigger("tsuikah");

    QCOMPARE(fx.readFile(target), cp932(mergedText));
    // The file dialog comes before the merge, the deletion question after it.
    QCOMPARE(enabledAtShow, QList<bool>(enabledAtShow.size(), true));
    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    QCOMPARE(fx.dialogs.fileDialogs[0].title, QString("追加保存"));
    QCOMPARE(fx.dialogs.fileDialogs[0].mode, FileDialogRequest::Mode::Save);

    QList<MessageRequest> expected;
    if (fromYotei)
        expected << MessageRequest{
            "リストデータの消去",
            "リストを追加保存しました。現在のリストが不要である場合は、削除します。"
            "\r\nyotei.txt\r\nをディスクから消去しますか？"
            "消去したリストは元に戻せません。",
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(fx.window->status(), status);
    QCOMPARE(exists(fx.pathOf("yotei.txt")), fromYotei && deleteAnswer == MessageButton::No);

    const ScheduleList &schedule = fx.window->schedule();
    QCOMPARE(schedule.active(), QString());
    QCOMPARE(schedule.pendingCount(), 0);
    QCOMPARE(schedule.memo(), QString());
    QCOMPARE(fx.window->memoWindow()->textBox()->toPlainText(), QString());
    QCOMPARE(fx.window->text1()->text(), QString());
    QCOMPARE(schedule.activeElapsed(), QString("0"));
    QCOMPARE(schedule.identity(), ListIdentity::newList());
    QCOMPARE(fx.window->windowTitle(), app + " [新規リスト]");
    QVERIFY(windowsEnabled(*fx.window));
}

void TestSaveCommands::tsuikahRefusesTarget_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<MessageIcon>("boxIcon");

    const QString missing = QStringLiteral("リストの追加保存に失敗しました。");
    const QString missingBox = QStringLiteral(
        "リストの追加保存に失敗しました。\r\n指定された追加先のリストが存在しません。");
    const QString onlyTxt = QStringLiteral("リストはtxt形式のテキストファイルに限ります。");
    QTest::newRow("missing target, middle") << AssistLevel::Middle << "none.txt" << false << missing
                                            << missingBox << MessageIcon::Critical;
    QTest::newRow("missing target, low")
        << AssistLevel::Low << "none.txt" << false << missing << "" << MessageIcon::None;
    QTest::newRow("csv, high: box") << AssistLevel::High << "list.csv" << true << onlyTxt << onlyTxt
                                    << MessageIcon::Information;
    QTest::newRow("csv, middle: status only")
        << AssistLevel::Middle << "list.csv" << true << onlyTxt << "" << MessageIcon::None;
}

void TestSaveCommands::tsuikahRefusesTarget()
{
    QFETCH(AssistLevel, level);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QFETCH(QString, status);
    QFETCH(QString, boxText);
    QFETCH(MessageIcon, boxIcon);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    if (targetExists)
        fx.writeFile(target, "x\r\n");
    fx.dialogs.queueFile(fx.pathOf(target));

    fx.trigger("tsuikah");

    QCOMPARE(fx.window->status(), status);
    QList<MessageRequest> expected;
    if (!boxText.isEmpty())
        expected << MessageRequest{"エラー", boxText, boxIcon, MessageButton::Ok,
                                   MessageButton::Ok};
    QCOMPARE(fx.dialogs.messages, expected);
    if (targetExists)
        QCOMPARE(fx.readFile(target), QByteArray("x\r\n"));
    QCOMPARE(fx.window->schedule().active(), QString("a"));
    QCOMPARE(fx.window->schedule().pendingCount(), 1);
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::yotei());
}

void TestSaveCommands::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<AssistLevel>("level");
    // "emoji": an item code page 932 cannot hold, over an existing file; "folder": a folder
    // where the file should be written.
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("target"); // chosen in the dialog, or the file in the way
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QString>("failure");

    const QString saveFailed = QStringLiteral("リストの保存に失敗しました。");
    const QString tomorrow = QStringLiteral("2026年12月14日.txt");
    QTest::newRow("hozon, emoji") << "hozon" << AssistLevel::Middle << "emoji"
                                  << "old.txt" << MessageButton::Yes << saveFailed;
    QTest::newRow("uwagakih, emoji")
        << "uwagakih" << AssistLevel::High << "emoji"
        << "yotei.txt" << MessageButton::None << "リストの上書き保存に失敗しました。";
    QTest::newRow("shozon, emoji, low") << "shozon" << AssistLevel::Low << "emoji"
                                        << "yotei.txt" << MessageButton::None << saveFailed;
    QTest::newRow("hozonas, emoji") << "hozonas" << AssistLevel::Middle << "emoji" << tomorrow
                                    << MessageButton::Yes << saveFailed;
    QTest::newRow("tsuikah, emoji")
        << "tsuikah" << AssistLevel::Middle << "emoji"
        << "old.txt" << MessageButton::None << "リストの追加保存に失敗しました。";
    QTest::newRow("tsuikah, emoji, low")
        << "tsuikah" << AssistLevel::Low << "emoji"
        << "old.txt" << MessageButton::None << "リストの追加保存に失敗しました。";
    QTest::newRow("hozon, folder") << "hozon" << AssistLevel::Middle << "folder"
                                   << "dir.txt" << MessageButton::None << saveFailed;
    QTest::newRow("shozon, folder") << "shozon" << AssistLevel::Middle << "folder"
                                    << "yotei.txt" << MessageButton::None << saveFailed;
    QTest::newRow("hozonas, folder") << "hozonas" << AssistLevel::Middle << "folder" << tomorrow
                                     << MessageButton::None << saveFailed;
}

void TestSaveCommands::failedWriteKeepsEverything()
{
    QFETCH(QString, command);
    QFETCH(AssistLevel, level);
    QFETCH(QString, blocker);
    QFETCH(QString, target);
    QFETCH(MessageButton, answer);
    QFETCH(QString, failure);

    GuiFixture fx;
    const bool emoji = blocker == "emoji";
    if (emoji) {
        fx.writeFile("yotei.txt", "old\r\n");
        fx.writeFile(target, "old\r\n");
    } else {
        QVERIFY(QDir(fx.programFolder()).mkdir(target));
    }
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    if (emoji)
        fx.window->schedule().addAtEnd(QStringLiteral("絵\U0001F600文字"));
    else
        fillSchedule(*fx.window, QStringLiteral("a"), {QStringLiteral("b")});
    const ListIdentity identity = fx.window->schedule().identity();
    if (command == "hozon" || command == "tsuikah")
        fx.dialogs.queueFile(fx.pathOf(target));
    if (answer != MessageButton::None)
        fx.dialogs.queueAnswer(answer);

    QList<bool> enabledAtShow;
    fx.dialogs.onShow = [&] { enabledAtShow << windowsEnabled(*fx.window); };

    fx.trigger(command);

    QCOMPARE(fx.window->status(), failure);
    // An error box must be answerable.
    QCOMPARE(enabledAtShow, QList<bool>(enabledAtShow.size(), true));
    if (emoji) {
        QCOMPARE(fx.readFile(target), QByteArray("old\r\n"));
        QCOMPARE(fx.readFile("yotei.txt"), QByteArray("old\r\n"));
    } else {
        QVERIFY(QFileInfo(fx.pathOf(target)).isDir());
    }
    const bool box = level != AssistLevel::Low;
    const MessageRequest last = fx.dialogs.messages.value(fx.dialogs.messages.size() - 1);
    QCOMPARE(last.title == "エラー", box);
    if (box) {
        QCOMPARE(last.icon, MessageIcon::Critical);
        QVERIFY2(last.text.startsWith(failure + "\r\n"), qPrintable(last.text));
        // The reason names what went wrong: the refused character or the file.
        QVERIFY2(last.text.contains(emoji ? "U+1F600" : fx.pathOf(target)), qPrintable(last.text));
    }
    // Identity, caption and the schedule are what they were; no deletion question follows.
    QCOMPARE(fx.window->schedule().identity(), identity);
    QCOMPARE(fx.window->windowTitle(), identity.caption);
    QCOMPARE(fx.window->schedule().pendingCount(), 1);
    QVERIFY(fx.window->schedule().hasActiveItem());
    QVERIFY(windowsEnabled(*fx.window));
    QCOMPARE(fx.dialogs.pendingAnswers(), 0);
}

void TestSaveCommands::oneDialogForAllListCommands()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fillSample(*fx.window);
    fx.dialogs.queueFile(fx.pathOf("a.txt"));
    fx.trigger("hozon");
    fx.trigger("tsuikah"); // cancelled
    setAssistLevel(*fx.window, AssistLevel::Low);
    fx.trigger("hiraku"); // cancelled

    const QList<FileDialogRequest> &requests = fx.dialogs.fileDialogs;
    QCOMPARE(requests.size(), 3);
    const QString filter = QStringLiteral("テキストファイル(*.txt)");
    using Mode = FileDialogRequest::Mode;
    QCOMPARE(requests[0],
             (FileDialogRequest{Mode::Save, "リストを保存", filter, "txt", fx.programFolder()}));
    QCOMPARE(requests[1],
             (FileDialogRequest{Mode::Save, "追加保存", filter, "txt", fx.pathOf("a.txt")}));
    QCOMPARE(requests[2],
             (FileDialogRequest{Mode::Open, "リストを開く", filter, "txt", fx.pathOf("a.txt")}));
    // Cancelling changes nothing.
    QCOMPARE(fx.window->status(), QString());
    QCOMPARE(fx.window->schedule().currentListPath(), fx.pathOf("a.txt"));
    QCOMPARE(fx.window->schedule().pendingCount(), 2);
}

// The one-line box used to stop at 32,767 characters and the cut text was saved.
void TestSaveCommands::longActiveItemIsNeverCut()
{
    GuiFixture fx;
    const QByteArray bytes = QByteArray(40000, 'x') + "\r\n" + QByteArray(40000, 'y') + "\r\n\r\n";
    fx.writeFile("yotei.txt", bytes);
    QVERIFY(fx.start());
    QCOMPARE(fx.window->text2()->text().size(), 40000);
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
    fx.dialogs.queueFile(fx.pathOf("yotei.txt"));

    fx.trigger(MenuName::tsuikah);

    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{});
    QCOMPARE(fx.readFile("yotei.txt"), QByteArray("a\r\nb\r\na\r\nb\r\n\r\n\r\n"));
    QCOMPARE(fx.window->status(), QString("リストを追加保存しました。"));
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
}

void TestSaveCommands::hensyufile_data()
{
    QTest::addColumn<bool>("fromYotei");
    QTest::addColumn<QString>("text");
    QTest::newRow("new list") << false << "現在、新規リストを編集中";
    QTest::newRow("yotei.txt") << true << "現在、自動呼び出しの「yotei.txt」を編集中";
}

void TestSaveCommands::hensyufile()
{
    QFETCH(bool, fromYotei);
    QFETCH(QString, text);
    GuiFixture fx;
    if (fromYotei)
        fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());

    QString statusAtShow;
    fx.dialogs.onShow = [&] { statusAtShow = fx.window->status(); };

    fx.trigger("hensyufile");

    QCOMPARE(statusAtShow, QString("リスト名表示中"));
    const MessageRequest box{"リスト名", text, MessageIcon::Information, MessageButton::Ok,
                             MessageButton::Ok};
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{box});
    QCOMPARE(fx.window->status(), QString());
}

QTEST_MAIN(TestSaveCommands)
#include "tst_savecommands.moc"
