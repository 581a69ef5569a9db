/*
 * Checks that the menu's check marks and Options stay in step in both directions. Changing Options
 * from code must move the marks, and triggering menu entries through the fixture must change
 * Options. mismatchedMarks compares each entry from Options::entries() with its action's checked
 * state, and most tests end with it. Moving a mark by hand changes no option. Choosing an entry
 * that is already chosen keeps it marked, sets a status text and opens no dialog.
 */
#include "GuiFixture.h"
#include "core/appearance/ColorSchemes.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/MenuName.h"
#include "core/settings/Options.h"
#include "core/texts/StartupMessage.h"

#include <QAction>
#include <QTest>

#include <functional>

using OptionReader = std::function<bool(const Options &)>;
// Lets a std::function reader sit in a QTest column, so a data row can name any Options getter.
Q_DECLARE_METATYPE(OptionReader)

namespace {

// Entries whose check mark does not show their option.
QStringList mismatchedMarks(Form1 &window)
{
    QStringList wrong;
    for (const QString &entry : Options::entries()) {
        // Returns an empty list when every mark agrees with isMarked.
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
    void switchCommandsSetTheirOption_data();
    void switchCommandsSetTheirOption();
    void chosenEntryAgainKeepsTheChoice_data();
    void chosenEntryAgainKeepsTheChoice();
};

void TestMenuOptions::marksFollowOptionsChangedElsewhere()
{
    GuiFixture fx;
    Form1 &window = fx.create();
    Options &options = window.options();
    // Flips each entry's option from code and checks every mark after each flip, so the first mark
    // that fails to follow is the one reported.
    for (const QString &entry : Options::entries()) {
        QVERIFY2(window.action(entry)->isCheckable(), qPrintable(entry));
        options.setMarked(entry, !options.isMarked(entry));
        QCOMPARE(mismatchedMarks(window), QStringList());
    }
    // After setting the level to Low, allow is marked while alhigh and almiddle are cleared.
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
    // saizen toggles the option, so the expected value is read first.
    const bool onTop = options.alwaysOnTop();
    fx.trigger(MenuName::saizen);
    QCOMPARE(options.alwaysOnTop(), !onTop);
    // The entry's command changes the option; the mark only shows it.
    fx.trigger(MenuName::taima);
    QVERIFY(options.timerOn());
    fx.trigger(MenuName::kmsg4);
    QCOMPARE(options.startupMessage(), StartupMessage::Kind::HoursLeftInYear);
    QCOMPARE(mismatchedMarks(window), QStringList());
}

// Each on/off option's command flips its option and back, whatever the mark showed when it was
// asked: a mark moved by hand is no option, and is put right at the next change.
void TestMenuOptions::switchCommandsSetTheirOption_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<OptionReader>("isOn");
    using Read = OptionReader;
    QTest::newRow("timer") << QString(MenuName::taima) << Read(&Options::timerOn);
    QTest::newRow("on top") << QString(MenuName::saizen) << Read(&Options::alwaysOnTop);
    QTest::newRow("cradle") << QString(MenuName::cradleon) << Read(&Options::cradleOn);
    QTest::newRow("compact") << QString(MenuName::compact) << Read(&Options::compact);
    // Each of these options is read with featureOn, using the entry name itself as the key.
    for (const char *feature : {MenuName::usekinoum, MenuName::usekinouk, MenuName::usekinoue,
                                MenuName::usekinoup, MenuName::usekinouh, MenuName::usekinouo})
        QTest::newRow(feature) << QString(feature) << Read([feature](const Options &o) {
            return o.featureOn(QString::fromLatin1(feature));
        });
}

void TestMenuOptions::switchCommandsSetTheirOption()
{
    QFETCH(QString, entry);
    QFETCH(OptionReader, isOn);
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    const bool before = isOn(window.options());
    // A mark moved without the command changes nothing.
    window.action(entry)->setChecked(!before);
    QCOMPARE(isOn(window.options()), before);
    // Triggering flips the option, and the mark follows it.
    fx.trigger(entry);
    QCOMPARE(isOn(window.options()), !before);
    QCOMPARE(window.action(entry)->isChecked(), !before);
    fx.trigger(entry);
    QCOMPARE(isOn(window.options()), before);
    QCOMPARE(mismatchedMarks(window), QStringList());
}

void TestMenuOptions::chosenEntryAgainKeepsTheChoice_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("status");
    // Assist level and transparency report the second message, and the other groups report the
    // first.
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
    // Clears what the start-up produced, so the final isEmpty check covers only the repeated
    // choice.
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
