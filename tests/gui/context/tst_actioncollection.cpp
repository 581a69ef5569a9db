#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/context/ActionCollection.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <stdexcept>

using namespace ListTestHelpers;

namespace {

// A menu of the program's own besides the main one, as a panel icon would offer: F1, F2, F3.
std::unique_ptr<QMenu> secondMenu(ActionCollection &actions)
{
    auto menu = std::make_unique<QMenu>();
    for (const char *name : {MenuName::kanryou, MenuName::atomawashi, MenuName::horyuu})
        menu->addAction(actions.action(QString::fromLatin1(name)));
    return menu;
}

struct Outcome
{
    QString active;
    QStringList pending;
    QString status;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

Outcome outcomeOf(Form1 &window)
{
    return {window.schedule().active(), window.schedule().pending()->texts(), window.status()};
}

} // namespace

class TestActionCollection : public QObject
{
    Q_OBJECT

private slots:
    void secondMenuRunsTheSameCommand_data();
    void secondMenuRunsTheSameCommand();
    void disabledInEveryMenu();
    void namesAreChecked();
};

void TestActionCollection::secondMenuRunsTheSameCommand_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("entry");
    QTest::newRow("F1") << 0 << QString(MenuName::kanryou);
    QTest::newRow("F2") << 1 << QString(MenuName::atomawashi);
    QTest::newRow("F3") << 2 << QString(MenuName::horyuu);
}

void TestActionCollection::secondMenuRunsTheSameCommand()
{
    QFETCH(int, place);
    QFETCH(QString, entry);
    GuiFixture fromMain;
    QVERIFY(fromMain.start());
    fillSchedule(*fromMain.window, "a", {"b", "c"});
    fromMain.trigger(entry);

    GuiFixture fromOther;
    QVERIFY(fromOther.start());
    fillSchedule(*fromOther.window, "a", {"b", "c"});
    const auto menu = secondMenu(fromOther.window->actions());
    QAction *item = menu->actions().at(place);
    QVERIFY(item->isEnabled());
    item->trigger();

    const Outcome expected = outcomeOf(*fromMain.window);
    QVERIFY(expected.active != "a"); // the command did something
    QCOMPARE(outcomeOf(*fromOther.window).active, expected.active);
    QCOMPARE(outcomeOf(*fromOther.window).pending, expected.pending);
    QCOMPARE(outcomeOf(*fromOther.window).status, expected.status);
}

// クレードルに戻す is offered only by the cradle watch (with the cradle on): disabled until then, in the main menu and
// in any other, and a trigger by name does nothing meanwhile.
void TestActionCollection::disabledInEveryMenu()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.trigger(MenuName::cradleon);
    ActionCollection &actions = window.actions();
    QMenu other;
    other.addAction(actions.action(MenuName::crset));
    QVERIFY(!window.action(MenuName::crset)->isEnabled());
    QVERIFY(!other.actions().first()->isEnabled());
    QVERIFY(!actions.trigger(MenuName::crset));
    window.setCradleReturnOffered(true);
    QVERIFY(window.action(MenuName::crset)->isEnabled());
    QVERIFY(other.actions().first()->isEnabled());
}

void TestActionCollection::namesAreChecked()
{
    ActionCollection actions;
    actions.add("one", "One");
    QVERIFY_THROWS_EXCEPTION(std::logic_error, actions.add("one", "Again"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, actions.action("two"));
    int runs = 0;
    // Without a command the action does nothing; with one it runs once per trigger.
    QVERIFY(!actions.trigger("one"));
    actions.bind("one", [&runs] { ++runs; });
    QVERIFY_THROWS_EXCEPTION(std::logic_error, actions.bind("one", [] {}));
    QVERIFY(actions.trigger("one"));
    QCOMPARE(runs, 1);
    actions.action("one")->setEnabled(false);
    QVERIFY(!actions.trigger("one"));
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestActionCollection)
#include "tst_actioncollection.moc"
