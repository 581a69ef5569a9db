#include "GuiFixture.h"
#include "TestFiles.h"
#include "core/lists/ListFile.h"
#include "core/lists/SaveJournal.h"
#include "core/menu/MenuName.h"
#include "core/recovery/RecoveryFile.h"
#include "core/recovery/RecoverySlot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// When every recovery file here was last written.
const QDateTime leftAt(QDate(2026, 12, 15), QTime(14, 5, 30));

MessageRequest question(const QString &list = QStringLiteral("yotei.txt"),
                        const QString &count = QStringLiteral("3項目"))
{
    return {
        QStringLiteral("リストの復元"),
        QStringLiteral("前回は保存されずに終了しました。保存されていなかったリストを復元しますか？"
                       "\r\n\r\nリスト：%1\r\n最終変更：2026年12月15日 14時5分\r\n予定の数：%2")
            .arg(list, count),
        MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

QString stateFolder(const GuiFixture &fx)
{
    return fx.root.filePath(QStringLiteral("state"));
}

QStringList recoveryFiles(const GuiFixture &fx)
{
    return QDir(stateFolder(fx)).entryList({QStringLiteral("recovery-*.zumok")}, QDir::Files);
}

// What a run of yotei.txt that was killed left: its items, elapsed values and memo, and
// yotei.txt as that run last read it (the file as it is now, unless told otherwise).
struct LeftBehind
{
    QString active = QStringLiteral("a");
    QStringList pending{"b", "c"};
    QString memo = QStringLiteral("memo");
    // Empty: the fixture's program folder.
    QString programFolder;
    std::optional<FileFingerprint> fingerprint;
    ListIdentity identity = ListIdentity::yotei();
};
void leaveRecoveryFile(GuiFixture &fx, const QString &name, const LeftBehind &left = {})
{
    ScheduleList list(fx.clock);
    list.load(left.active, ItemBlock::fromTexts(left.pending), left.memo);
    if (left.pending.size() > 1)
        list.pending()->setElapsed(1, QStringLiteral("15"));
    list.setActiveElapsed(QStringLiteral("40"));
    list.setIdentity(left.identity);
    QVERIFY(QDir().mkpath(stateFolder(fx)));
    const RecoveryFile::Contents contents{
        list.snapshot(), left.programFolder.isEmpty() ? fx.programFolder() : left.programFolder,
        left.fingerprint ? left.fingerprint : FileFingerprint::take(fx.pathOf("yotei.txt"))};
    const QString path = QDir(stateFolder(fx)).filePath(name);
    QVERIFY(RecoveryFile::write(path, contents).ok());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.setFileTime(leftAt, QFileDevice::FileModificationTime));
}

} // namespace

class TestRecoveryStartup : public QObject
{
    Q_OBJECT

private slots:
    // Yes: the list left unsaved replaces today's, as the file it belongs to, still unsaved, so
    // that Ctrl+S writes it there and the discard questions still guard it.
    void yesRestoresTheList()
    {
        GuiFixture fx;
        fx.writeFile("yotei.txt", cp932("today\r\n\r\n"));
        leaveRecoveryFile(fx, "recovery-left.zumok");
        fx.dialogs.queueAnswer(MessageButton::Yes);
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question()});

        const ScheduleList &schedule = window.schedule();
        QCOMPARE(activeBox(window)->text(), QStringLiteral("a"));
        QCOMPARE(schedule.pending()->texts(), (QStringList{"b", "c"}));
        QCOMPARE(schedule.pending()->elapsedValues(), (QStringList{"0", "15"}));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("40"));
        QCOMPARE(schedule.memo(), QStringLiteral("memo"));
        QCOMPARE(window.windowTitle(), QStringLiteral("ZUMokスケジューラー [yotei.txt]"));
        QVERIFY(schedule.isModified());
        QCOMPARE(window.status(), QStringLiteral("リストを復元しました。"));
        // The file is this copy's own now, and no other start offers it.
        QCOMPARE(recoveryFiles(fx).size(), 1);
        QVERIFY(recoveryFiles(fx).first() != QStringLiteral("recovery-left.zumok"));
        QVERIFY(RecoverySlot::leftBehind().empty());

        fx.dialogs.clear();
        fx.dialogs.queueAnswer(MessageButton::No);
        fx.trigger(MenuName::sinki);
        QCOMPARE(fx.dialogs.messages.size(), 1);
        QCOMPARE(fx.dialogs.messages.first().title, QStringLiteral("新規作成"));
        QCOMPARE(schedule.active(), QStringLiteral("a"));

        fx.trigger(MenuName::uwagakih);
        const ListFile::LoadResult saved = ListFile::load(fx.pathOf("yotei.txt"));
        QCOMPARE(saved.active, QStringLiteral("a"));
        QCOMPARE(saved.pending.texts(), (QStringList{"b", "c"}));
        QCOMPARE(saved.memo, QStringLiteral("memo"));
        QVERIFY(!schedule.isModified());
        QCOMPARE(recoveryFiles(fx), QStringList());
    }

    // No: today's list stays as it was opened, and the file goes for good. A question closed by
    // the end of the session was not answered: the file stays for the next start.
    void noKeepsTodaysList_data()
    {
        QTest::addColumn<bool>("sessionEnds");
        QTest::addColumn<int>("filesLeft");
        QTest::newRow("answered No") << false << 0;
        QTest::newRow("session ended during the question") << true << 1;
    }
    void noKeepsTodaysList()
    {
        QFETCH(bool, sessionEnds);
        GuiFixture fx;
        fx.writeFile("yotei.txt", cp932("today\r\n\r\n"));
        leaveRecoveryFile(fx, "recovery-left.zumok");
        fx.dialogs.queueAnswer(MessageButton::No);
        if (sessionEnds)
            fx.dialogs.onShow = [&fx] { fx.window->markForcedClose(); };
        QVERIFY(fx.start());
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question()});
        QCOMPARE(fx.window->schedule().active(), QStringLiteral("today"));
        QVERIFY(!fx.window->schedule().isModified());
        QVERIFY(fx.window->status() != QStringLiteral("リストを復元しました。"));
        QTEST(int(recoveryFiles(fx).size()), "filesLeft");
    }

    // The question names the list as the deletion questions do (a bare name in the program
    // folder, else the whole path), the time of its last change, and how many items Yes gives
    // back: counted as restored, the lines of one item apart and empty items left out.
    void questionNamesListTimeAndCount_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("wantList");
        QTest::addColumn<QString>("wantCount");
        QTest::newRow("a new list, items as restored")
            << "新規リスト" << QStringList{"x\ny", "", "\t"} << "新規リスト"
            << "3項目";
        QTest::newRow("a list chosen elsewhere, by its whole path")
            << "/srv/リスト/100%2.txt" << QStringList{"b"} << "/srv/リスト/100%2.txt"
            << "2項目";
    }
    void questionNamesListTimeAndCount()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, pending);
        QFETCH(QString, wantList);
        QFETCH(QString, wantCount);
        GuiFixture fx;
        LeftBehind left;
        left.pending = pending;
        left.identity = ListIdentity::newList();
        if (path != left.identity.path)
            left.identity = ListIdentity::chosenPath(path);
        leaveRecoveryFile(fx, QStringLiteral("recovery-left.zumok"), left);
        fx.dialogs.queueAnswer(MessageButton::No);
        QVERIFY(fx.start());
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question(wantList, wantCount)});
    }

    // Only a file whose copy has ended, that this copy saves where it belongs, and that holds
    // something to lose, is asked about; another folder's file waits for its own copy.
    void nothingToOffer_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("filesLeft");
        QTest::newRow("no file") << "" << 0;
        QTest::newRow("a running copy's file") << "running" << 1;
        QTest::newRow("a copy's in another program folder") << "elsewhere" << 1;
        QTest::newRow("no item and no memo") << "empty" << 0;
    }
    void nothingToOffer()
    {
        QFETCH(QString, left);
        GuiFixture fx;
        std::unique_ptr<RecoverySlot> running;
        if (left == QStringLiteral("running")) {
            running = RecoverySlot::claim().slot;
            QVERIFY(running);
            leaveRecoveryFile(fx, QFileInfo(running->filePath()).fileName());
        } else if (left == QStringLiteral("elsewhere")) {
            LeftBehind other;
            other.programFolder = fx.root.filePath(QStringLiteral("other-copy"));
            leaveRecoveryFile(fx, QStringLiteral("recovery-x.zumok"), other);
        } else if (left == QStringLiteral("empty")) {
            leaveRecoveryFile(fx, QStringLiteral("recovery-x.zumok"), {{}, {}, {}, {}, {}});
        }
        QVERIFY(fx.start());
        QVERIFY(fx.dialogs.messages.isEmpty());
        QTEST(int(recoveryFiles(fx).size()), "filesLeft");
    }

    // A file that may not be used (cut short, changed, another user's, a link) is never offered
    // and never read again: it is moved aside and said once, with where it is now.
    void unusableFileIsToldOnce_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("text");
        const QString unreadable = QStringLiteral("前回保存されなかったリストを読めませんでした。");
        const QString untrusted = QStringLiteral("状態フォルダーに、他のユーザーのものか");
        QTest::newRow("cut short") << "cut" << unreadable;
        QTest::newRow("a byte changed") << "flip" << unreadable;
        QTest::newRow("another version") << "version" << unreadable;
        QTest::newRow("others may write it") << "mode" << untrusted;
        QTest::newRow("a link") << "link" << untrusted;
    }
    void unusableFileIsToldOnce()
    {
        QFETCH(QString, damage);
        QFETCH(QString, text);
        GuiFixture fx;
        const QString name = QStringLiteral("recovery-x.zumok");
        const QString path = QDir(stateFolder(fx)).filePath(name);
        leaveRecoveryFile(fx, name);
        QByteArray bytes = fileBytes(path);
        if (damage == QStringLiteral("cut"))
            QVERIFY(putBytes(path, bytes.first(bytes.size() / 2)));
        if (damage == QStringLiteral("flip")) {
            bytes[bytes.indexOf(QByteArray("m\0e\0m\0o\0", 8))] = 'M';
            QVERIFY(putBytes(path, bytes));
        }
        if (damage == QStringLiteral("version"))
            QVERIFY(putBytes(path, bytes.replace("zumok recovery 2", "zumok recovery 9")));
        if (damage == QStringLiteral("mode"))
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        if (damage == QStringLiteral("link")) {
            const QString elsewhere = fx.root.filePath(QStringLiteral("elsewhere.zumok"));
            QVERIFY(QFile::rename(path, elsewhere));
            QVERIFY(QFile::link(elsewhere, path));
        }
        QVERIFY(fx.start());
        QCOMPARE(fx.dialogs.messages.size(), 1);
        const MessageRequest told = fx.dialogs.messages.first();
        QCOMPARE(told.title, QStringLiteral("リストの復元"));
        QVERIFY2(told.text.startsWith(text), qPrintable(told.text));
        const QString aside = QDir(stateFolder(fx)).filePath(QStringLiteral("set-aside/") + name);
        QVERIFY2(told.text.endsWith(aside), qPrintable(told.text));
        QVERIFY(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
        QCOMPARE(fx.window->schedule().active(), QString());
        QVERIFY(fx.window->close());

        GuiFixture again;
        SaveJournal::setFolderForTests(stateFolder(fx));
        QVERIFY(again.start());
        QVERIFY(again.dialogs.messages.isEmpty());
    }

    // What another program wrote into the list's file after the crash is not written over
    // unasked by the restored list's first save; a file left as the list knew it is not asked
    // about.
    void restoredListAsksBeforeOverwritingAChange_data()
    {
        QTest::addColumn<bool>("changedAfterTheCrash");
        QTest::newRow("changed after the crash") << true;
        QTest::newRow("as the list last read it") << false;
    }
    void restoredListAsksBeforeOverwritingAChange()
    {
        QFETCH(bool, changedAfterTheCrash);
        GuiFixture fx;
        fx.writeFile("yotei.txt", cp932("a\r\nb\r\n\r\n"));
        LeftBehind left;
        left.pending = QStringList{"b", "milk"};
        left.memo.clear();
        leaveRecoveryFile(fx, QStringLiteral("recovery-left.zumok"), left);
        const QByteArray theirs = cp932("a\r\nb\r\nphone\r\n\r\n");
        if (changedAfterTheCrash)
            fx.writeFile("yotei.txt", theirs);
        fx.dialogs.queueAnswer(MessageButton::Yes);
        QVERIFY(fx.start());
        QCOMPARE(fx.window->schedule().pending()->texts(), (QStringList{"b", "milk"}));

        fx.dialogs.clear();
        fx.dialogs.queueAnswer(MessageButton::No);
        fx.trigger(MenuName::uwagakih);
        if (changedAfterTheCrash) {
            QCOMPARE(fx.dialogs.messages.size(), 1);
            QCOMPARE(fx.dialogs.messages.first().title, QStringLiteral("上書きの確認"));
            QCOMPARE(fileBytes(fx.pathOf("yotei.txt")), theirs);
            QVERIFY(fx.window->schedule().isModified());
        } else {
            QVERIFY(fx.dialogs.messages.isEmpty());
            QCOMPARE(fileBytes(fx.pathOf("yotei.txt")), cp932("a\r\nb\r\nmilk\r\n\r\n"));
        }
    }

    // The restored items are those the list's file would give back once saved: a line break
    // makes two items, tabs and framing spaces go, empty items go, each keeps its elapsed value.
    void restoredItemsFollowTheListRules()
    {
        GuiFixture fx;
        LeftBehind left;
        left.active = QStringLiteral(" first\r\nsecond");
        left.pending = QStringList{"\t", "th\tird\nfourth ", ""};
        leaveRecoveryFile(fx, QStringLiteral("recovery-left.zumok"), left);
        fx.dialogs.queueAnswer(MessageButton::Yes);
        QVERIFY(fx.start());
        const ScheduleList &schedule = fx.window->schedule();
        QCOMPARE(schedule.active(), QStringLiteral("first"));
        QCOMPARE(schedule.pending()->texts(), (QStringList{"second", "third", "fourth"}));
        QCOMPARE(schedule.pending()->elapsedValues(), (QStringList{"40", "15", "15"}));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("40"));
    }

    // Where no recovery file can be kept, the user is told in the status bar, once a run.
    void unwritableStateFolderIsTold()
    {
        GuiFixture fx;
        QVERIFY(putBytes(stateFolder(fx), "a file where the folder should be"));
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        const QString told = QStringLiteral("異常終了に備えたリストの控えを書き込めません。");
        inputBox(window)->setText(QStringLiteral("x"));
        QTest::keyClick(inputBox(window), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window.status().startsWith(told), 5000);
        window.setStatus(QString());
        inputBox(window)->setText(QStringLiteral("y"));
        QTest::keyClick(inputBox(window), Qt::Key_Return);
        QTest::qWait(2500);
        QVERIFY(!window.status().startsWith(told));
    }

    // Closed by the user, the unsaved list goes with the window, as it always has; ended by the
    // session or a signal, it is kept as it was at that moment for the next start.
    void endOfTheRun_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("closed by the user") << false;
        QTest::newRow("ended by the session") << true;
    }
    void endOfTheRun()
    {
        QFETCH(bool, forced);
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        inputBox(window)->setText(QStringLiteral("x"));
        QTest::keyClick(inputBox(window), Qt::Key_Return);
        QVERIFY(window.schedule().isModified());
        if (forced)
            window.markForcedClose();
        QVERIFY(window.close());
        std::vector<std::unique_ptr<RecoverySlot>> left = RecoverySlot::leftBehind();
        QCOMPARE(left.size(), std::size_t(forced ? 1 : 0));
        if (forced)
            QCOMPARE(RecoveryFile::read(left.front()->filePath()).contents.snapshot.active,
                     QStringLiteral("x"));
    }
};

QTEST_MAIN(TestRecoveryStartup)
#include "tst_recoverystartup.moc"
