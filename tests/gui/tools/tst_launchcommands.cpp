/*
 * Checks the main window's program-launch behaviour: command button 4 picks a program through a
 * file dialog, and triggering MenuName::kidou runs the active schedule item as a program. A test
 * that actually starts something gets a fresh GuiFixture and a temporary folder, which
 * CurrentFolder makes the process's current folder so that bare names resolve there. Files are
 * written by writeFile with chosen permissions. Launches are proven by a marker file the script
 * writes, and refusals are proven by the absence of one. Expected dialogs are compared against the
 * requests the fixture records, so each test clears that record first.
 */
#include "GuiFixture.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected text for a file that exists but is not executable; refusals_data shows it as a box at
// High assist level and as the status at Middle.
const QString notAProgram = QStringLiteral("起動するアプリケーションはexeを指定して下さい。");

// Builds the expected error text for a path that cannot be run as one file. For example,
// "{dir}/gone" gives "{dir}/gone\r\n" followed by the fixed text, and refusals later swaps {dir}
// for the real folder. Line breaks are CRLF, so a plain "\n" would not compare equal.
QString missingText(const QString &path)
{
    return path +
           QStringLiteral("\r\nは存在しません。\r\nパスが正しいかどうか、又は起動したいアプリ"
                          "ケーションが\r\n存在するかどうか確認して下さい。");
}

// Fails on an open error or a short write; permissions are applied after close, and the result is
// whether setting them succeeded.
bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

// The process's current folder for the length of a test.
struct CurrentFolder
{
    // The default member initializer runs before the constructor body, so saved holds the folder
    // from before the change. The destructor restores it even when a QVERIFY returns early.
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

constexpr QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
// Owner execute is what makes run.sh and "run me.sh" startable; notes.txt gets only readWrite, so
// it counts as not a program.
constexpr QFile::Permissions executable = readWrite | QFile::ExeOwner;

} // namespace

class TestLaunchCommands : public QObject
{
    Q_OBJECT

private slots:
    void choosingAProgramKeepsTheLastChoice();
    void startsTheNamedProgram_data();
    void startsTheNamedProgram();
    void refusals_data();
    void refusals();
};

// Button 4 opens a file dialog. The queued answer fills the box, clears the status and moves focus
// to button 3. A second open with a blank box and nothing queued leaves the last choice in place.
void TestLaunchCommands::choosingAProgramKeepsTheLastChoice()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Cleared so the comparison at the end sees only this test's two dialog requests.
    fx.dialogs.clear();
    const QString program = fx.root.filePath(QStringLiteral("bin/tool"));

    // Preset so the empty status afterwards proves the choice cleared it.
    window.setStatus(QStringLiteral("before"));
    fx.dialogs.queueFile(program);
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);
    QCOMPARE(inputBox(window)->text(), program);
    QCOMPARE(window.status(), QString());
    QCOMPARE(QApplication::focusWidget(), commandButton(window, 3));

    // A blank box counts as empty and is emptied; a cancelled dialog keeps the last name.
    inputBox(window)->setText(QStringLiteral(" 　"));
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);
    QCOMPARE(inputBox(window)->text(), program);

    FileDialogRequest first;
    first.initialPath = fx.programFolder();
    FileDialogRequest again;
    again.initialPath = program;
    // The second dialog starts at the last chosen program, not at the blank box text, while the
    // first starts at the fixture's program folder.
    QCOMPARE(fx.dialogs.fileDialogs, (QList<FileDialogRequest>{first, again}));
}

void TestLaunchCommands::startsTheNamedProgram_data()
{
    QTest::addColumn<QString>("active");

    // {dir} is the current folder and holds the program.
    QTest::newRow("full path with a space") << "{dir}/run me.sh";
    // A bare name means the file in the current folder, never one on the search path.
    QTest::newRow("name in the current folder") << "run me.sh";
}

// The script writes its argument count ($#) into the marker. "0\n" therefore proves the program
// was started with no arguments and the path was not split at its space.
void TestLaunchCommands::startsTheNamedProgram()
{
    QFETCH(QString, active);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    QTemporaryDir folder;
    // Needed by the bare-name row, which resolves against this folder.
    const CurrentFolder current(folder.path());
    const QString marker = folder.filePath(QStringLiteral("started"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("run me.sh")),
                      "#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n", executable));
    const QString path = active.replace(QStringLiteral("{dir}"), folder.path());
    // The first field becomes the active item (checked at the end); nothing is pending.
    window.schedule().load({path, {}, {}});
    window.setStatus(QStringLiteral("before"));

    fx.trigger(MenuName::kidou);
    QCOMPARE(window.status(), QStringLiteral("exeを起動しました。"));
    const auto markerText = [&marker] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Started with no arguments at all, the space kept inside the path.
    QTRY_COMPARE_WITH_TIMEOUT(markerText(), QByteArray("0\n"), 10000);
    QVERIFY(fx.dialogs.messages.isEmpty());
    // Launching does not consume the active item.
    QCOMPARE(window.schedule().active(), path);
}

void TestLaunchCommands::refusals_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QString>("wantStatus");
    // wantStatus is empty in the rows where a message box is expected instead of a status text.
    QTest::addColumn<QList<MessageRequest>>("wantBoxes");

    // {dir} stands for a folder holding notes.txt (not executable), run.sh (executable) and sub/.
    const QList<MessageRequest> none;
    const QList<MessageRequest> notAProgramBox{
        {"エラー", notAProgram, MessageIcon::Information, MessageButton::Ok, MessageButton::Ok}};
    // An empty item gives only a status text, whatever the level.
    QTest::newRow("empty item") << "" << AssistLevel::High << "exeを設定して下さい。" << none;
    QTest::newRow("not executable, high")
        << "{dir}/notes.txt" << AssistLevel::High << "" << notAProgramBox;
    QTest::newRow("not executable, middle")
        << "{dir}/notes.txt" << AssistLevel::Middle << notAProgram << none;
    // A missing file gives a box at Middle but only a status text at Low.
    QTest::newRow("missing, middle") << "{dir}/gone" << AssistLevel::Middle << ""
                                     << QList<MessageRequest>{errorBox(missingText("{dir}/gone"))};
    QTest::newRow("missing, low") << "{dir}/gone" << AssistLevel::Low << "データが存在しません。"
                                  << none;
    QTest::newRow("folder") << "{dir}/sub" << AssistLevel::High << ""
                            << QList<MessageRequest>{errorBox(missingText("{dir}/sub"))};
    // The whole text, arguments included, is taken as one file name, and no file has that name.
    QTest::newRow("program with arguments")
        << "{dir}/run.sh --now" << AssistLevel::Middle << ""
        << QList<MessageRequest>{errorBox(missingText("{dir}/run.sh --now"))};
    // Only a file of that name counts, never one found on the search path.
    QTest::newRow("bare program name")
        << "sh" << AssistLevel::Middle << "" << QList<MessageRequest>{errorBox(missingText("sh"))};
}

// In every row the active item and the pending "next" must survive, the expected status and boxes
// must appear, and run.sh must never run.
void TestLaunchCommands::refusals()
{
    QFETCH(QString, active);
    QFETCH(AssistLevel, level);
    QFETCH(QList<MessageRequest>, wantBoxes);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    QTemporaryDir folder;
    const CurrentFolder current(folder.path());
    QVERIFY(writeFile(folder.filePath("notes.txt"), "text\n", readWrite));
    QVERIFY(writeFile(folder.filePath("run.sh"), "#!/bin/sh\ntouch ran\n", executable));
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    const QString path = active.replace(QStringLiteral("{dir}"), folder.path());
    // Expected box texts hold the same {dir} placeholder as the path and get the same
    // substitution.
    for (MessageRequest &box : wantBoxes)
        box.text.replace(QStringLiteral("{dir}"), folder.path());
    setAssistLevel(window, level);
    window.schedule().load({path, {"next"}, {}});
    window.setStatus(QStringLiteral("before"));

    fx.trigger(MenuName::kidou);
    // QTEST compares against the row's wantStatus column.
    QTEST(window.status(), "wantStatus");
    QCOMPARE(fx.dialogs.messages, wantBoxes);
    QCOMPARE(window.schedule().active(), path);
    QCOMPARE(window.schedule().pending()->texts(), QStringList{"next"});
    // A script started by mistake would create "ran"; the wait gives it time to do so before the
    // check.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(folder.filePath("ran")));
}

QTEST_MAIN(TestLaunchCommands)
#include "tst_launchcommands.moc"
