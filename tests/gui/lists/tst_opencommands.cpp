#include "FailingDevice.h"
#include "GuiFixture.h"
#include "ItemInputBox.h"
#include "ListTestHelpers.h"
#include "MemoWindow.h"
#include "MenuName.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

using namespace ListTestHelpers;

namespace {

const QString app = QStringLiteral("ZUMokスケジューラー");

// What a test needs to see that nothing of the schedule changed.
struct Snapshot
{
    QString active;
    QStringList pending;
    QStringList elapsed;
    QString memo;
    QString activeElapsed;
    ListIdentity identity;
    QString caption;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(Form1 &window)
{
    const ScheduleList &s = window.schedule();
    return {s.active(),        s.pending()->texts(), s.pending()->elapsedValues(), s.memo(),
            s.activeElapsed(), s.identity(),         window.windowTitle()};
}

// yotei.txt with two items and a memo, opened at start, with some time banked so that a reset of
// the elapsed data would show.
void startWithYotei(GuiFixture &fx)
{
    fx.writeFile("yotei.txt", "a\r\nb\r\n\r\n/memo\r\nm\r\n");
    QVERIFY(fx.start());
    fx.clock.advance(100);
    fx.window->schedule().bankActive();
}

} // namespace

class TestOpenCommands : public QObject
{
    Q_OBJECT

private slots:
    void discardQuestion_data();
    void discardQuestion();
    void openReadsFile_data();
    void openReadsFile();
    void openRefusesOtherExtensions_data();
    void openRefusesOtherExtensions();
    void openUnreadableKeepsSchedule_data();
    void openUnreadableKeepsSchedule();
    void openReadErrorGivesNewList();
    void newListOffersDeletion_data();
    void newListOffersDeletion();
    void deletionRefusedBySystem_data();
    void deletionRefusedBySystem();
};

void TestOpenCommands::discardQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("asked");

    for (const char *command : {"hiraku", "sinki"}) {
        auto row = [command](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", command, name) << QString(command);
        };
        row("high, unnamed list with items") << AssistLevel::High << false << false << true;
        row("middle, unnamed list with items") << AssistLevel::Middle << false << false << false;
        row("middle, named list with items") << AssistLevel::Middle << true << false << true;
        row("middle, named list emptied") << AssistLevel::Middle << true << true << false;
        row("high, named list emptied") << AssistLevel::High << true << true << false;
        row("low, named list with items") << AssistLevel::Low << true << false << false;
    }
}

void TestOpenCommands::discardQuestion()
{
    QFETCH(QString, command);
    QFETCH(AssistLevel, level);
    QFETCH(bool, named);
    QFETCH(bool, empty);
    QFETCH(bool, asked);

    GuiFixture fx;
    if (named)
        fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    if (empty) {
        // Blanks left in the active item box count as no item.
        fx.window->schedule().clearAll();
        fx.window->schedule().setActive(QStringLiteral(" \t"));
    } else if (!named)
        fillSchedule(*fx.window, QStringLiteral("x"), {});
    fx.window->setStatus(QStringLiteral("前のメッセージ"));
    const Snapshot before = snapshot(*fx.window);
    // The discard question (when asked) is declined; a deletion question is declined too.
    fx.dialogs.queueAnswer(MessageButton::No);

    fx.trigger(command);

    const bool open = command == "hiraku";
    const QString title = open ? QStringLiteral("開く") : QStringLiteral("新規作成");
    const QString text =
        open ? QStringLiteral("編集中のリストを破棄し、新しいリストを開きますか？\r\n"
                              "保存されていない予定は元に戻せません。")
             : QStringLiteral("編集中のリストを破棄し、新しいリストを作成しますか？\r\n"
                              "保存されていない予定は元に戻せません。");
    const MessageRequest question{title, text, MessageIcon::Question,
                                  MessageButton::Yes | MessageButton::No, MessageButton::Yes};
    QCOMPARE(!fx.dialogs.messages.isEmpty() && fx.dialogs.messages[0] == question, asked);
    if (asked) {
        QCOMPARE(fx.dialogs.messages.size(), 1);
        QCOMPARE(fx.window->status(), QString());
        QVERIFY(fx.dialogs.fileDialogs.isEmpty());
        QCOMPARE(snapshot(*fx.window), before);
    } else if (open) {
        QCOMPARE(fx.dialogs.fileDialogs.size(), 1); // cancelled: nothing more happens
        QCOMPARE(fx.window->status(), QString());
        QCOMPARE(snapshot(*fx.window), before);
    } else {
        QVERIFY(fx.window->schedule().isExactlyEmpty());
        QCOMPARE(fx.window->status(), QString("新規リストを開きました。"));
        QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    }
}

void TestOpenCommands::openReadsFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("memo");

    QTest::newRow("tabs in items removed, memo lines unchanged")
        << "list.txt" << QByteArray("\t\x82\xa0\t \r\n b\tc\r\n\r\n/memo\r\n\tm \r\n") << "あ"
        << QStringList{"bc"} << "\tm ";
    QTest::newRow("memo begins with empty lines")
        << "list.txt" << QByteArray("\r\nx\r\n/memo\r\n\r\n\r\nm1\r\n\r\nm2\r\n") << "x"
        << QStringList{} << "m1\r\n\r\nm2";
    QTest::newRow("only empty lines")
        << "list.txt" << QByteArray("\r\n\r\n  \r\n") << "" << QStringList{} << "";
    QTest::newRow("capital TXT") << "LIST.TXT" << QByteArray("a\r\nb\r\nc\r\n") << "a"
                                 << QStringList{"b", "c"} << "";
}

void TestOpenCommands::openReadsFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QString, memo);

    GuiFixture fx;
    startWithYotei(fx);
    fx.window->text1()->setText(QStringLiteral("typed"));
    fx.writeFile(fileName, bytes);
    const QString path = fx.pathOf(fileName);
    fx.dialogs.queueAnswer(MessageButton::Yes); // discard the named list
    fx.dialogs.queueFile(path);

    fx.trigger("hiraku");

    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    QCOMPARE(fx.dialogs.fileDialogs[0].title, QString("リストを開く"));
    QCOMPARE(fx.dialogs.fileDialogs[0].mode, FileDialogRequest::Mode::Open);
    QCOMPARE(fx.dialogs.messages.size(), 1); // the discard question only
    const ScheduleList &schedule = fx.window->schedule();
    QCOMPARE(schedule.active(), active);
    QCOMPARE(schedule.pending()->texts(), pending);
    QCOMPARE(schedule.memo(), memo);
    QCOMPARE(fx.window->memoWindow()->textBox()->toPlainText(),
             QString(memo).replace("\r\n", "\n"));
    QCOMPARE(fx.window->text1()->text(), QString());
    QCOMPARE(schedule.identity(), ListIdentity::chosenPath(path));
    QCOMPARE(fx.window->windowTitle(), app);
    QCOMPARE(fx.window->status(), QString("リストを開きました。"));
    // Fresh elapsed data for the new content.
    QCOMPARE(schedule.pending()->elapsedValues(), QStringList(pending.size(), "0"));
    QCOMPARE(schedule.activeElapsed(), QString("0"));
    QCOMPARE(schedule.activeSince(), schedule.currentStamp());
}

void TestOpenCommands::openRefusesOtherExtensions_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("box");
    QTest::newRow("high: box") << AssistLevel::High << true;
    QTest::newRow("middle: status only") << AssistLevel::Middle << false;
}

void TestOpenCommands::openRefusesOtherExtensions()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, box);

    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, level);
    const Snapshot before = snapshot(*fx.window);
    fx.writeFile("list.csv", "x\r\n");
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(fx.pathOf("list.csv"));

    fx.trigger("hiraku");

    const QString onlyTxt = QStringLiteral("リストはtxt形式のテキストファイルに限ります。");
    QCOMPARE(fx.window->status(), onlyTxt);
    QCOMPARE(fx.dialogs.messages.size(), box ? 2 : 1);
    if (box)
        QCOMPARE(fx.dialogs.messages[1],
                 (MessageRequest{"エラー", onlyTxt, MessageIcon::Information, MessageButton::Ok,
                                 MessageButton::Ok}));
    QCOMPARE(snapshot(*fx.window), before);
}

void TestOpenCommands::openUnreadableKeepsSchedule_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("folder"); // a folder of that name instead of no file at all
    QTest::newRow("missing file, middle: box") << AssistLevel::Middle << false;
    QTest::newRow("folder in the way, low: status only") << AssistLevel::Low << true;
}

void TestOpenCommands::openUnreadableKeepsSchedule()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, folder);

    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, level);
    fx.window->text1()->setText(QStringLiteral("typed"));
    const Snapshot before = snapshot(*fx.window);
    const QString path = fx.pathOf("gone.txt");
    if (folder)
        QVERIFY(QDir().mkdir(path));
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(path);

    fx.trigger("hiraku");

    QCOMPARE(fx.window->status(), QString("リストを開けませんでした。"));
    QList<MessageRequest> boxes = fx.dialogs.messages.mid(folder ? 0 : 1);
    if (folder)
        QCOMPARE(boxes.size(), 0); // at the low level not even the discard question
    else
        QCOMPARE(boxes, QList<MessageRequest>{(MessageRequest{
                            "エラー", "リストを開けませんでした。\r\n" + path,
                            MessageIcon::Critical, MessageButton::Ok, MessageButton::Ok})});
    QCOMPARE(snapshot(*fx.window), before);
    QCOMPARE(fx.window->text1()->text(), QString("typed"));
}

// A file that stops being readable part-way opens as a list without file: 上書き保存 must not
// cut the file down to what could be read.
void TestOpenCommands::openReadErrorGivesNewList()
{
    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, AssistLevel::Middle);
    fx.writeFile("broken.txt", "p\r\nq\r\nr\r\n");
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(fx.pathOf("broken.txt"));
    TextFile::setOpenerForTests([](const QString &) {
        return std::unique_ptr<QIODevice>(new FailingDevice("p\r\nq\r\n"));
    });
    fx.trigger(MenuName::hiraku);
    TextFile::setOpenerForTests({});

    QCOMPARE(fx.window->status(), QString("リストを最後まで読めませんでした。"));
    QCOMPARE(fx.dialogs.messages.last(),
             errorBox("リストを最後まで読めませんでした。\r\n" + fx.pathOf("broken.txt")));
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    QCOMPARE(fx.window->schedule().active(), QString("p"));
}

void TestOpenCommands::newListOffersDeletion_data()
{
    QTest::addColumn<bool>("fromYotei");
    QTest::addColumn<bool>("goneBefore");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("errorBox");

    QTest::newRow("Yes deletes yotei.txt in the program folder")
        << true << false << AssistLevel::Middle << MessageButton::Yes
        << "ディスクから消去しました。" << false;
    QTest::newRow("No keeps it") << true << false << AssistLevel::High << MessageButton::No
                                 << "新規リストを開きました。" << false;
    QTest::newRow("file already gone: error box")
        << true << true << AssistLevel::Middle << MessageButton::Yes
        << "リストの消去に失敗しました。" << true;
    QTest::newRow("file already gone, low: status only")
        << true << true << AssistLevel::Low << MessageButton::Yes << "リストの消去に失敗しました。"
        << false;
    QTest::newRow("new list: no question")
        << false << false << AssistLevel::High << MessageButton::None << "新規リストを開きました。"
        << false;
}

void TestOpenCommands::newListOffersDeletion()
{
    QFETCH(bool, fromYotei);
    QFETCH(bool, goneBefore);
    QFETCH(AssistLevel, level);
    QFETCH(MessageButton, answer);
    QFETCH(QString, status);
    QFETCH(bool, errorBox);

    GuiFixture fx;
    if (fromYotei)
        fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    // An emptied schedule is discarded without a question; the memo and input box still go.
    fx.window->schedule().clearAll();
    fx.window->schedule().setMemo(QStringLiteral("m"));
    fx.window->text1()->setText(QStringLiteral("typed"));
    if (goneBefore)
        QVERIFY(QFile::remove(fx.pathOf("yotei.txt")));
    if (answer != MessageButton::None)
        fx.dialogs.queueAnswer(answer);

    fx.trigger("sinki");

    QList<MessageRequest> expected;
    if (fromYotei)
        expected << MessageRequest{
            "リストデータの消去",
            "新規リストを開きました。現在のリストが不要である場合は、削除します。"
            "\r\nyotei.txtをディスクから消去しますか？\r\n"
            "消去したリストは元に戻せません。",
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
    if (errorBox)
        expected << MessageRequest{
            "エラー", "リストの消去に失敗しました。\r\n指定されたリストが存在しません。",
            MessageIcon::Critical, MessageButton::Ok, MessageButton::Ok};
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(fx.window->status(), status);
    QCOMPARE(exists(fx.pathOf("yotei.txt")),
             fromYotei && !goneBefore && answer == MessageButton::No);
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    QCOMPARE(fx.window->windowTitle(), app + " [新規リスト]");
    QCOMPARE(fx.window->schedule().memo(), QString());
    QCOMPARE(fx.window->text1()->text(), QString());
}

void TestOpenCommands::deletionRefusedBySystem_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("box");
    QTest::newRow("middle: box with the reason") << AssistLevel::Middle << true;
    QTest::newRow("low: status only") << AssistLevel::Low << false;
}

void TestOpenCommands::deletionRefusedBySystem()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, box);
    // A file that exists but that nobody, root included, may delete.
    const QString undeletable = QStringLiteral("/proc/version");
    if (!QFileInfo(undeletable).isFile())
        QSKIP("needs /proc");

    GuiFixture fx;
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    fx.window->schedule().setIdentity(ListIdentity::chosenPath(undeletable));
    fx.dialogs.queueAnswer(MessageButton::Yes);

    fx.trigger("sinki");

    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    QCOMPARE(fx.window->status(), failed);
    QCOMPARE(fx.dialogs.messages.size(), box ? 2 : 1);
    if (box) {
        const MessageRequest error = fx.dialogs.messages[1];
        QCOMPARE(error.title, QString("エラー"));
        QCOMPARE(error.icon, MessageIcon::Critical);
        QVERIFY2(error.text.startsWith(failed + "\r\n") && error.text.size() > failed.size() + 2,
                 qPrintable(error.text));
    }
    QVERIFY(QFileInfo(undeletable).isFile());
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
}

QTEST_MAIN(TestOpenCommands)
#include "tst_opencommands.moc"
