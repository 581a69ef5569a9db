#include "GuiFixture.h"
#include "TestFiles.h"
#include "core/common/MenuName.h"
#include "core/lists/ListFile.h"
#include "core/lists/RecoveryFile.h"
#include "core/lists/RecoverySlot.h"

#include <QDir>
#include <QTest>

namespace {

const MessageRequest question{
    QStringLiteral("リストの復元"),
    QStringLiteral("前回は保存されずに終了しました。保存されていなかったリストを復元しますか？"),
    MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};

QString stateFolder(const GuiFixture &fx)
{
    return fx.root.filePath(QStringLiteral("state"));
}

QStringList recoveryFiles(const GuiFixture &fx)
{
    return QDir(stateFolder(fx)).entryList({QStringLiteral("recovery-*.zumok")}, QDir::Files);
}

// What a run of yotei.txt that was killed left: its items, elapsed values and memo.
void leaveRecoveryFile(GuiFixture &fx, const QString &name)
{
    ScheduleList left(fx.clock);
    left.load(QStringLiteral("a"), ItemBlock::fromTexts(QStringList{"b", "c"}),
              QStringLiteral("memo"));
    left.pending()->setElapsed(1, QStringLiteral("15"));
    left.setActiveElapsed(QStringLiteral("40"));
    left.setIdentity(ListIdentity::yotei());
    QVERIFY(QDir().mkpath(stateFolder(fx)));
    QVERIFY(RecoveryFile::write(QDir(stateFolder(fx)).filePath(name), left.snapshot()));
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
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question});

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
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{question});
        QCOMPARE(fx.window->schedule().active(), QStringLiteral("today"));
        QVERIFY(!fx.window->schedule().isModified());
        QVERIFY(fx.window->status() != QStringLiteral("リストを復元しました。"));
        QTEST(int(recoveryFiles(fx).size()), "filesLeft");
    }

    // Only a file whose copy has ended, and which this version can read, is asked about.
    void nothingToOffer_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("no file") << "";
        QTest::newRow("a running copy's file") << "running";
        QTest::newRow("a damaged file") << "damaged";
    }
    void nothingToOffer()
    {
        QFETCH(QString, left);
        GuiFixture fx;
        std::unique_ptr<RecoverySlot> running;
        if (left == QStringLiteral("running")) {
            running = RecoverySlot::claim();
            QVERIFY(running);
            leaveRecoveryFile(fx, QFileInfo(running->filePath()).fileName());
        } else if (left == QStringLiteral("damaged")) {
            QVERIFY(QDir().mkpath(stateFolder(fx)));
            QVERIFY(putBytes(QDir(stateFolder(fx)).filePath("recovery-x.zumok"),
                             "zumok recovery 1\nshort"));
        }
        QVERIFY(fx.start());
        QVERIFY(fx.dialogs.messages.isEmpty());
        QCOMPARE(recoveryFiles(fx).size(), left.isEmpty() ? 0 : 1);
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
            QCOMPARE(RecoveryFile::read(left.front()->filePath())->active, QStringLiteral("x"));
    }
};

QTEST_MAIN(TestRecoveryStartup)
#include "tst_recoverystartup.moc"
