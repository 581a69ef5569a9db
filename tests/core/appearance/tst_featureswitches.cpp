/*
 * Checks FeatureSwitches::apply against data rows that each say which switch names are ticked.
 * applyWith turns the ticked list into a predicate and passes it to apply. Each row is then judged
 * by the sorted names the outcome hides and by its hideMemoWindow flag. A second test applies no
 * switches and checks two things: every entry appears once, in the order of the switch table, and
 * switches() reports its names in the same order as allSwitches().
 */
#include "core/menu/FeatureSwitches.h"
#include "core/menu/MenuName.h"

#include <QSet>
#include <QTest>

namespace {

// The seven switch names in the order switches() must report them; everyEntryOnceInSwitchOrder
// compares against this list exactly, so reordering it breaks that test.
QStringList allSwitches()
{
    return {MenuName::usekinouw, MenuName::usekinoum, MenuName::usekinouk, MenuName::usekinoue,
            MenuName::usekinoup, MenuName::usekinouh, MenuName::usekinouo};
}

// The entries the outcome shows, and those it hides, as sorted lists.
QStringList entriesWith(const FeatureSwitches::Outcome &outcome, bool visible)
{
    QStringList names;
    for (const FeatureSwitches::Visibility &v : outcome.entries) {
        if (v.visible == visible)
            names.append(v.entry);
    }
    // Sorting removes the order apply lists entries in, so the hidden column of each row can be
    // written alphabetically; the order itself is tested separately.
    names.sort();
    return names;
}

FeatureSwitches::Outcome applyWith(const QStringList &checked)
{
    // Duplicates in the checked list collapse, and an empty list makes every name read as
    // unticked.
    const QSet<QString> on(checked.begin(), checked.end());
    // apply gets only a yes/no answer per name, never the list itself.
    return FeatureSwitches::apply([&on](const QString &name) { return on.contains(name); });
}

QStringList without(QStringList list, const QStringList &removed)
{
    // removeAll drops every copy of a name, and a name not in the list is ignored.
    for (const QString &name : removed)
        list.removeAll(name);
    return list;
}

} // namespace

class TestFeatureSwitches : public QObject
{
    Q_OBJECT

private slots:
    void hidden_data();
    void hidden();
    void everyEntryOnceInSwitchOrder();
};

void TestFeatureSwitches::hidden_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("hideMemoWindow");

    // cradleon is not among the seven switches but is ticked with them; every row below unticks
    // names from this full list.
    const QStringList all = allSwitches() << MenuName::cradleon;
    QTest::newRow("everything on") << all << QStringList() << false;
    // With only cradleon unticked, crset alone is hidden while the other cradle and window entries
    // stay.
    QTest::newRow("cradle off: no way back to it")
        << without(all, {MenuName::cradleon}) << QStringList{MenuName::crset} << false;
    QTest::newRow("window switch off")
        << without(all, {MenuName::usekinouw})
        << QStringList{MenuName::compact, MenuName::cradle, MenuName::crset, MenuName::saizen,
                       MenuName::sen2}
        << false;
    QTest::newRow("memo off: entry and window go, separator stays")
        << without(all, {MenuName::usekinoum}) << QStringList{MenuName::freememo} << true;
    // Rows that spell a name as a literal rely on it equalling the MenuName constant; otherwise
    // without removes nothing and the row checks the wrong case.
    QTest::newRow("elapsed off") << without(all, {"usekinouk"})
                                 << QStringList{MenuName::allkreset, MenuName::kchoho,
                                                MenuName::keikajikan, MenuName::keikareset,
                                                MenuName::sen11}
                                 << false;
    QTest::newRow("program launch off") << without(all, {MenuName::usekinoue})
                                        << QStringList{MenuName::kidou, MenuName::sen6} << false;
    QTest::newRow("printing off") << without(all, {"usekinoup"}) << QStringList{"insatsu", "sen13"}
                                  << false;
    QTest::newRow("extra saving off") << without(all, {MenuName::usekinouh})
                                      << QStringList{MenuName::hozonas, MenuName::tsuikah} << false;
    // sen3 stays visible here because freememo is still shown; the next row also unticks usekinoum
    // and sen3 then goes.
    QTest::newRow("other tools off: separator kept for the memo entry")
        << without(all, {MenuName::usekinouo})
        << QStringList{MenuName::autoarr, MenuName::kaunto, MenuName::kensaku, MenuName::rand}
        << false;
    QTest::newRow("other tools and memo off: separator goes")
        << without(all, {MenuName::usekinouo, MenuName::usekinoum})
        << QStringList{MenuName::autoarr, MenuName::freememo, MenuName::kaunto,
                       MenuName::kensaku, MenuName::rand,     MenuName::sen3}
        << true;
}

void TestFeatureSwitches::hidden()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, hidden);
    QFETCH(bool, hideMemoWindow);
    const FeatureSwitches::Outcome outcome = applyWith(checked);
    // Visible entries are not compared; a row is judged only by what it hides and by the memo
    // window flag.
    QCOMPARE(entriesWith(outcome, false), hidden);
    QCOMPARE(outcome.hideMemoWindow, hideMemoWindow);
}

void TestFeatureSwitches::everyEntryOnceInSwitchOrder()
{
    // With nothing ticked every entry must be hidden, so entries lists all 22 of them, in this
    // order, with none visible.
    const FeatureSwitches::Outcome outcome = applyWith({});
    QStringList order;
    for (const FeatureSwitches::Visibility &v : outcome.entries)
        order.append(v.entry);
    const QStringList expected = {
        MenuName::compact,    MenuName::saizen,   MenuName::crset,     MenuName::cradle,
        MenuName::sen2,       MenuName::freememo, MenuName::allkreset, MenuName::keikajikan,
        MenuName::keikareset, MenuName::sen11,    MenuName::kchoho,    MenuName::sen6,
        MenuName::kidou,      MenuName::sen13,    MenuName::insatsu,   MenuName::hozonas,
        MenuName::tsuikah,    MenuName::rand,     MenuName::kaunto,    MenuName::kensaku,
        MenuName::autoarr,    MenuName::sen3};
    QCOMPARE(order, expected);
    QCOMPARE(entriesWith(outcome, true), QStringList());

    QStringList names;
    for (const FeatureSwitches::Switch &feature : FeatureSwitches::switches())
        names.append(feature.name);
    QCOMPARE(names, allSwitches());
}

QTEST_APPLESS_MAIN(TestFeatureSwitches)
#include "tst_featureswitches.moc"
