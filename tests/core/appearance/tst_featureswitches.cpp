#include "FeatureSwitches.h"

#include <QSet>
#include <QTest>

namespace {

QStringList allSwitches()
{
    return {"usekinouw", "usekinoum", "usekinouk", "usekinoue",
            "usekinoup", "usekinouh", "usekinouo"};
}

// The entries the outcome shows, and those it hides, as sorted lists.
QStringList entriesWith(const FeatureSwitches::Outcome &outcome, bool visible)
{
    QStringList names;
    for (const FeatureSwitches::Visibility &v : outcome.entries) {
        if (v.visible == visible)
            names.append(v.entry);
    }
    names.sort();
    return names;
}

FeatureSwitches::Outcome applyWith(const QStringList &checked)
{
    const QSet<QString> on(checked.begin(), checked.end());
    return FeatureSwitches::apply([&on](const QString &name) { return on.contains(name); });
}

QStringList without(QStringList list, const QStringList &removed)
{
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

    const QStringList all = allSwitches() << "cradleon";
    QTest::newRow("everything on") << all << QStringList() << false;
    QTest::newRow("cradle off: no way back to it")
        << without(all, {"cradleon"}) << QStringList{"crset"} << false;
    QTest::newRow("window switch off")
        << without(all, {"usekinouw"})
        << QStringList{"compact", "cradle", "crset", "saizen", "sen2"} << false;
    QTest::newRow("memo off: entry and window go, separator stays")
        << without(all, {"usekinoum"}) << QStringList{"freememo"} << true;
    QTest::newRow("elapsed off") << without(all, {"usekinouk"})
                                 << QStringList{"allkreset", "kchoho", "keikajikan", "keikareset",
                                                "sen11"}
                                 << false;
    QTest::newRow("program launch off")
        << without(all, {"usekinoue"}) << QStringList{"kidou", "sen6"} << false;
    QTest::newRow("printing off") << without(all, {"usekinoup"}) << QStringList{"insatsu", "sen13"}
                                  << false;
    QTest::newRow("extra saving off")
        << without(all, {"usekinouh"}) << QStringList{"hozonas", "tsuikah"} << false;
    QTest::newRow("other tools off: separator kept for the memo entry")
        << without(all, {"usekinouo"}) << QStringList{"autoarr", "kaunto", "kensaku", "rand"}
        << false;
    QTest::newRow("other tools and memo off: separator goes")
        << without(all, {"usekinouo", "usekinoum"})
        << QStringList{"autoarr", "freememo", "kaunto", "kensaku", "rand", "sen3"} << true;
}

void TestFeatureSwitches::hidden()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, hidden);
    QFETCH(bool, hideMemoWindow);
    const FeatureSwitches::Outcome outcome = applyWith(checked);
    QCOMPARE(entriesWith(outcome, false), hidden);
    QCOMPARE(outcome.hideMemoWindow, hideMemoWindow);
}

void TestFeatureSwitches::everyEntryOnceInSwitchOrder()
{
    const FeatureSwitches::Outcome outcome = applyWith({});
    QStringList order;
    for (const FeatureSwitches::Visibility &v : outcome.entries)
        order.append(v.entry);
    const QStringList expected = {"compact",  "saizen",    "crset",      "cradle",     "sen2",
                                  "freememo", "allkreset", "keikajikan", "keikareset", "sen11",
                                  "kchoho",   "sen6",      "kidou",      "sen13",      "insatsu",
                                  "hozonas",  "tsuikah",   "rand",       "kaunto",     "kensaku",
                                  "autoarr",  "sen3"};
    QCOMPARE(order, expected);
    QCOMPARE(entriesWith(outcome, true), QStringList());

    QStringList names;
    for (const FeatureSwitches::Switch &feature : FeatureSwitches::switches())
        names.append(feature.name);
    QCOMPARE(names, allSwitches());
}

QTEST_APPLESS_MAIN(TestFeatureSwitches)
#include "tst_featureswitches.moc"
