#include "GuiFixture.h"
#include "core/appearance/ColorSchemes.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/MenuName.h"
#include "core/settings/Options.h"
#include "core/texts/StartupMessage.h"

#include <QAction>
#include <QTest>

namespace {

// Entries whose check mark does not show their option.
QStringList mismatchedMarks(Form1 &window)
{
    QStringList wrong;
    for (const QString &entry : Options::entries()) {
        if (window.action(entry)->isChecked() != window.options().isMarked(entry))
            wrong.append(entry);
    }
    return wrong;
}

} // namespace

class TestMenuOptions : public QObject
{
    Q_OBJECT

private slots:
    void marksFollowOptionsChangedElsewhere();
    void optionsFollowTheMenu();
    void chosenEntryAgainKeepsTheChoice_data();
    void chosenEntryAgainKeepsTheChoice();
};

void TestMenuOptions::marksFollowOptionsChangedElsewhere()
{
    GuiFixture fx;
    Form1 &window = fx.create();
    Options &options = window.options();
    for (const QString &entry : Options::entries()) {
        QVERIFY2(window.action(entry)->isCheckable(), qPrintable(entry));
        options.setMarked(entry, !options.isMarked(entry));
        QCOMPARE(mismatchedMarks(window), QStringList());
    }
    options.setAssistLevel(AssistLevel::Low);
    QVERIFY(window.action(MenuName::allow)->isChecked());
    QVERIFY(!window.action(MenuName::alhigh)->isChecked());
    QVERIFY(!window.action(MenuName::almiddle)->isChecked());
    options.setTimerOn(false);
    QVERIFY(!window.action(MenuName::taima)->isChecked());
    QCOMPARE(mismatchedMarks(window), QStringList());
}

void TestMenuOptions::optionsFollowTheMenu()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    const Options &options = window.options();
    fx.trigger(MenuName::ccpeach);
    QCOMPARE(options.colorScheme(), ColorSchemes::Scheme::Peach);
    fx.trigger(MenuName::trm50);
    QCOMPARE(options.transparency(), WindowModes::Transparency::Half);
    fx.trigger(MenuName::kdaiarogu);
    QCOMPARE(options.notificationMethod(), NotificationMethod::ForcedDialog);
    const bool onTop = options.alwaysOnTop();
    fx.trigger(MenuName::saizen);
    QCOMPARE(options.alwaysOnTop(), !onTop);
    // A mark set without the menu's command counts as well.
    window.action(MenuName::taima)->setChecked(true);
    QVERIFY(options.timerOn());
    window.action(MenuName::kmsg4)->setChecked(true);
    QCOMPARE(options.startupMessage(), StartupMessage::Kind::HoursLeftInYear);
    QCOMPARE(mismatchedMarks(window), QStringList());
}

void TestMenuOptions::chosenEntryAgainKeepsTheChoice_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("status");
    const QString chosen = QStringLiteral("既に選択されています。");
    const QString set = QStringLiteral("既に設定されています。");
    // The choices of a start without stored settings.
    QTest::newRow("notification") << QString(MenuName::daiarogu) << chosen;
    QTest::newRow("after notification") << QString(MenuName::tzumihuka) << chosen;
    QTest::newRow("colour scheme") << QString(MenuName::ccnormal) << chosen;
    QTest::newRow("assist level") << QString(MenuName::almiddle) << set;
    QTest::newRow("counting") << QString(MenuName::kchoho1) << chosen;
    QTest::newRow("start-up message") << QString(MenuName::kmsg2) << chosen;
    QTest::newRow("transparency") << QString(MenuName::trm0) << set;
}

void TestMenuOptions::chosenEntryAgainKeepsTheChoice()
{
    QFETCH(QString, entry);
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    fx.trigger(entry);
    QTEST(window.status(), "status");
    QVERIFY(window.options().isMarked(entry));
    QVERIFY(window.action(entry)->isChecked());
    QCOMPARE(mismatchedMarks(window), QStringList());
    QVERIFY(fx.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestMenuOptions)
#include "tst_menuoptions.moc"
