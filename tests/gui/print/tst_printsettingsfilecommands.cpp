/*
 * Drives the print settings dialog's save and open actions and checks the file written, the
 * controls filled, where focus lands, and every file dialog and message the commands request. Each
 * test builds an OpenDialog, which starts the fixture and shows the dialog. It then queues file
 * names and button answers on the fixture's dialogs and fires psdhozon or psdopen. The recorded
 * requests are compared with ones built by the helpers at the top, so titles, texts, icons,
 * buttons and defaults must match exactly.
 */
#include "GuiFixture.h"
#include "TestFiles.h"
#include "gui/print/PrintSettingsDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Lets MessageButton be a QTest data column, as overwriteQuestion_data needs.
Q_DECLARE_METATYPE(MessageButton)

namespace {

// Expected question when the chosen save name already exists. It puts the path on its own line
// between CRLFs, offers Yes, No and Cancel, and defaults to No.
MessageRequest overwriteBox(const QString &path)
{
    return {QStringLiteral("上書き確認"),
            QStringLiteral("既に存在する名前です。\r\n%1\r\n上書きしますか？").arg(path),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
            MessageButton::No};
}

// Expected notice after a successful save, with a single Ok button that is also the default.
MessageRequest savedBox()
{
    return {QStringLiteral("ZUMok"), QStringLiteral("印刷設定データを保存しました。"),
            MessageIcon::Information, MessageButton::Ok, MessageButton::Ok};
}

// Expected file dialog for both commands. Only the caption depends on the mode; both filter on and
// default to txt, starting at initialPath.
FileDialogRequest settingsFileDialog(FileDialogRequest::Mode mode, const QString &initialPath)
{
    return {mode,
            mode == FileDialogRequest::Mode::Save ? QStringLiteral("保存") : QStringLiteral("開く"),
            QStringLiteral("テキストファイル(*.txt)"), QStringLiteral("txt"), initialPath};
}

// Reads the whole file for byte comparison. A file that cannot be opened reads as an empty array.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Owns the fixture and the dialog under test. open() must succeed before trigger, focused or
// printButton are used, since trigger and printButton dereference the dialog.
struct OpenDialog
{
    GuiFixture fx;
    std::unique_ptr<PrintSettingsDialog> dialog;

    bool open()
    {
        // Written before start(), so the file is already present when the window starts.
        fx.writeFile("yotei.txt", "a\r\n");
        if (!fx.start())
            return false;
        // The dialog is built from the started window's context, which is why a failed start
        // returns early.
        dialog = std::make_unique<PrintSettingsDialog>(fx.window->context());
        dialog->show();
        dialog->activateWindow();
        // The focus checks in the load tests need the dialog to be the active window; a false
        // result fails each test's QVERIFY.
        return QTest::qWaitForWindowActive(dialog.get());
    }
    // Fires the dialog's QAction whose object name is entry; that action must exist.
    void trigger(const char *entry) { dialog->findChild<QAction *>(entry)->trigger(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Command1 is the button the load tests expect to receive focus.
    QWidget *printButton() const { return dialog->findChild<QPushButton *>("Command1"); }
};

} // namespace

class TestPrintSettingsFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesTheControls_data();
    void saveWritesTheControls();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void loadFillsTheControls();
    void loadStopsAtAValueTheDialogCannotTake();
    void loadRefusesOtherNames();
    void fileDialogOffersTheLastFileOfThisOpening();
};

// Saving is run at two assist levels, and both must produce the same file and the same messages.
void TestPrintSettingsFileCommands::saveWritesTheControls_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::newRow("high") << AssistLevel::High;
    QTest::newRow("low") << AssistLevel::Low;
}

void TestPrintSettingsFileCommands::saveWritesTheControls()
{
    QFETCH(AssistLevel, level);
    OpenDialog d;
    QVERIFY(d.open());
    setAssistLevel(*d.fx.window, level);
    const QString path = d.fx.pathOf("mine.txt");
    // Queued before triggering: the path answers the save dialog and Ok answers the saved notice.
    // unanswered at 0 shows both were consumed.
    d.fx.dialogs.queueFile(path);
    d.fx.dialogs.queueAnswer(MessageButton::Ok);
    d.trigger("psdhozon");

    // A freshly opened dialog holds its initial settings, so the saved file must equal the core
    // initial-settings fixture byte for byte.
    const QString fixture = QFINDTESTDATA("../../core/print/initial-settings.txt");
    QVERIFY(!fixture.isEmpty());
    QCOMPARE(bytesOf(path), bytesOf(fixture));
    // With nothing saved or opened yet in this dialog, the save dialog starts at the default name
    // 印刷設定データ.
    QCOMPARE(d.fx.dialogs.fileDialogs, QList{settingsFileDialog(FileDialogRequest::Mode::Save,
                                                                d.fx.pathOf("印刷設定データ"))});
    QCOMPARE(d.fx.dialogs.messages, QList{savedBox()});
    QCOMPARE(d.fx.dialogs.unanswered, 0);
}

// Yes writes over the old file. No reopens the save dialog so a second name is written. Cancel
// writes nothing.
void TestPrintSettingsFileCommands::overwriteQuestion_data()
{
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("otherWritten");
    QTest::newRow("yes") << MessageButton::Yes << true << false;
    QTest::newRow("no asks again") << MessageButton::No << false << true;
    QTest::newRow("cancel") << MessageButton::Cancel << false << false;
}

void TestPrintSettingsFileCommands::overwriteQuestion()
{
    QFETCH(MessageButton, answer);
    QFETCH(bool, overwritten);
    QFETCH(bool, otherWritten);

    OpenDialog d;
    QVERIFY(d.open());
    const QString existing = d.fx.pathOf("old.txt");
    const QString other = d.fx.pathOf("other.txt");
    // Known earlier content lets the test tell whether the file was overwritten.
    putBytes(existing, "old\r\n");
    d.fx.dialogs.queueFile(existing);
    d.fx.dialogs.queueAnswer(answer);
    // Only the No path reaches a second file dialog, so only then is a second name queued.
    if (answer == MessageButton::No)
        d.fx.dialogs.queueFile(other);
    // Cancel ends the command before any saved notice, so no Ok is queued; a surplus answer would
    // leave unanswered above 0.
    if (answer != MessageButton::Cancel)
        d.fx.dialogs.queueAnswer(MessageButton::Ok);
    d.trigger("psdhozon");

    QCOMPARE(bytesOf(existing) != "old\r\n", overwritten);
    QCOMPARE(QFile::exists(other), otherWritten);
    // The overwrite question always comes first, and the saved notice follows only when some file
    // was written.
    QList<MessageRequest> messages{overwriteBox(existing)};
    if (overwritten || otherWritten)
        messages << savedBox();
    QCOMPARE(d.fx.dialogs.messages, messages);
    if (answer == MessageButton::No) {
        // The dialog opens again on the name just refused.
        QCOMPARE(d.fx.dialogs.fileDialogs.size(), 2);
        QCOMPARE(d.fx.dialogs.fileDialogs.at(1).initialPath, existing);
    }
    QCOMPARE(d.fx.dialogs.unanswered, 0);
}

void TestPrintSettingsFileCommands::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("reason"); // %1: the chosen path
    // A folder is no existing file: nothing is asked and writing there fails.
    QTest::newRow("folder of that name")
        << "a" << true
        << "ファイルに書き込めませんでした。\r\n%1\r\n同じ名前のフォルダがあります。";
    // The refusal names the file the user is saving, not a list file.
    QTest::newRow("character code page 932 lacks")
        << u"予定\U0001F600"_qs << false
        << u"「\U0001F600」は印刷設定ファイルに保存できない文字です。(U+1F600)\r\n"
           u"該当する行: タイトル=予定\U0001F600"_qs;
}

// reason carries %1 for the chosen path and is appended after the common heading of the error box.
void TestPrintSettingsFileCommands::failedSaveIsReported()
{
    QFETCH(QString, title);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, reason);

    OpenDialog d;
    QVERIFY(d.open());
    // Text1 holds the title that is saved; the emoji row puts a character the saved file cannot
    // hold into that line.
    d.dialog->findChild<QLineEdit *>("Text1")->setText(title);
    const QString path = d.fx.pathOf("folder.txt");
    // A folder under the chosen name makes writing fail without an overwrite question being asked.
    if (folderInTheWay)
        QDir(d.fx.programFolder()).mkdir("folder.txt");
    // Only the file name is queued; the error box is recorded and compared, not answered.
    d.fx.dialogs.queueFile(path);
    d.trigger("psdhozon");
    // The user is told why instead of being told the settings were saved.
    QCOMPARE(d.fx.dialogs.messages,
             QList{errorBox(QStringLiteral("印刷設定データを保存できませんでした。\r\n") +
                            reason.arg(path))});
    // The folder must remain, and in the character case no file may be left behind.
    QCOMPARE(QFileInfo(path).isDir(), folderInTheWay);
    QCOMPARE(QFileInfo::exists(path), folderInTheWay);
    // A failed save leaves the dialog open.
    QVERIFY(d.dialog->isVisible());
}

void TestPrintSettingsFileCommands::loadFillsTheControls()
{
    OpenDialog d;
    QVERIFY(d.open());
    const PrintSettings before = d.dialog->settings();
    const QString path = d.fx.pathOf("settings.TXT");
    // Code page 932 with CRLF lines. The free text runs from its = line to :end, and the empty
    // line directly after フリーテキスト= is not kept, giving 一行目, an empty line and 三行目.
    putBytes(path, cp932(QStringLiteral("部数=0\r\n文字サイズ=大\r\nタイトル：なし\r\n"
                                        "日付：なし\r\nフリーテキスト：出力\r\n"
                                        "フリーテキスト=\r\n\r\n一行目\r\n\r\n三行目\r\n:end\r\n"
                                        "定型文字列：なし\r\n黒濃度=127.5\r\n")));
    d.fx.dialogs.queueFile(path);
    // Focus starts on Check1, so its move to Command1 can only come from the load.
    d.dialog->findChild<QWidget *>("Check1")->setFocus();
    d.trigger("psdopen");

    // Every field the file does not mention must keep its earlier value.
    PrintSettings expected = before;
    expected.copies = QStringLiteral("0");
    expected.characterSize = PrintSettings::CharacterSize::Large;
    expected.titleOn = false;
    expected.dateOn = false;
    expected.freeTextOn = true;
    expected.freeText = QStringLiteral("一行目\r\n\r\n三行目");
    expected.fixedStringsOn = false;
    // 黒濃度=127.5 is rounded up to 128, and Label7 shows the same number.
    expected.blackDensity = 128;
    QCOMPARE(d.dialog->settings(), expected);
    // The controls follow their check boxes, and the date is left as it was.
    QVERIFY(!d.dialog->findChild<QWidget *>("Text1")->isEnabled());
    QVERIFY(!d.dialog->findChild<QWidget *>("Text4")->isEnabled());
    QVERIFY(d.dialog->findChild<QWidget *>("Text2")->isEnabled());
    QVERIFY(!d.dialog->findChild<QWidget *>("Text3")->isEnabled());
    QVERIFY(d.dialog->findChild<QWidget *>("Combo1")->isEnabled());
    QCOMPARE(d.dialog->findChild<QLabel *>("Label7")->text(), "128");
    QCOMPARE(d.focused(), d.printButton());
    QCOMPARE(d.fx.dialogs.fileDialogs, QList{settingsFileDialog(FileDialogRequest::Mode::Open,
                                                                d.fx.pathOf("印刷設定データ"))});
    QVERIFY(d.fx.dialogs.messages.isEmpty());
}

void TestPrintSettingsFileCommands::loadStopsAtAValueTheDialogCannotTake()
{
    OpenDialog d;
    QVERIFY(d.open());
    const QString path = d.fx.pathOf("bad.txt");
    // The 用紙サイズ line holds a value the dialog rejects. The line before it is applied, and the line
    // after it is not, so margin stays 0 and paperSize stays 1.
    putBytes(path, cp932(QStringLiteral("上部=50\r\n用紙サイズ=7\r\n左右部=99\r\n")));
    d.fx.dialogs.queueFile(path);
    QLineEdit *title = d.dialog->findChild<QLineEdit *>("Text1");
    title->setFocus();
    d.trigger("psdopen");

    QCOMPARE(d.dialog->settings().topMargin, "50");
    QCOMPARE(d.dialog->settings().margin, "0");
    QCOMPARE(d.dialog->settings().paperSize, 1);
    // When the load stops early, focus stays where it was instead of moving to Command1.
    QCOMPARE(d.focused(), title);
}

void TestPrintSettingsFileCommands::loadRefusesOtherNames()
{
    OpenDialog d;
    QVERIFY(d.open());
    const PrintSettings before = d.dialog->settings();
    // Only .txt names are read, regardless of case, as settings.TXT in loadFillsTheControls shows;
    // this .dat file is refused.
    const QString path = d.fx.pathOf("settings.dat");
    putBytes(path, "\x95\x94\x90\x94=3\r\n"); // 部数=3
    d.fx.dialogs.queueFile(path);
    d.dialog->findChild<QLineEdit *>("Text1")->setFocus();
    d.trigger("psdopen");
    // Nothing changes, yet focus still moves to Command1.
    QCOMPARE(d.dialog->settings(), before);
    QCOMPARE(d.focused(), d.printButton());
}

void TestPrintSettingsFileCommands::fileDialogOffersTheLastFileOfThisOpening()
{
    OpenDialog d;
    QVERIFY(d.open());
    const QString path = d.fx.pathOf("kept");
    d.fx.dialogs.queueFile(path); // typed without extension
    d.trigger("psdhozon");
    // A name typed without an extension is saved with .txt appended.
    QVERIFY(QFile::exists(path + ".txt"));
    d.trigger("psdopen");
    // The open dialog then starts at the file just saved instead of the default name.
    QCOMPARE(d.fx.dialogs.fileDialogs.at(1),
             settingsFileDialog(FileDialogRequest::Mode::Open, path + ".txt"));

    // A new opening starts from the first name again.
    PrintSettingsDialog again(d.fx.window->context());
    // Cleared so that only the new dialog's request is compared.
    d.fx.dialogs.clear();
    again.findChild<QAction *>("psdopen")->trigger();
    QCOMPARE(d.fx.dialogs.fileDialogs, QList{settingsFileDialog(FileDialogRequest::Mode::Open,
                                                                d.fx.pathOf("印刷設定データ"))});
}

QTEST_MAIN(TestPrintSettingsFileCommands)
#include "tst_printsettingsfilecommands.moc"
