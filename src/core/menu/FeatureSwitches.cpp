/*
 * Holds the table of feature switches, each with the menu entries it governs, and turns the
 * answers of an isOn callback into a visibility for every governed entry. apply walks the table in
 * order and asks isOn about each switch, then about each entry's orWith and onlyWith conditions.
 * An entry shows when its switch or its orWith switch is on, and then only while its onlyWith
 * entry is checked as well.
 */
#include "core/menu/FeatureSwitches.h"

#include "core/menu/MenuName.h"

namespace FeatureSwitches {

namespace {
// An entry with neither condition, shown exactly while its own switch is on.
Governed plain(const char *entry)
{
    return {QString::fromLatin1(entry), {}, {}};
}
} // namespace

const QList<Switch> &switches()
{
    // Built on the first call as a function-local static and shared by every later caller; only
    // the memo editor switch sets closesMemoWindow.
    static const QList<Switch> table = {
        {MenuName::usekinouw,
         QStringLiteral("ウィンドウの状態切り替え機能"),
         {plain(MenuName::compact),
          plain(MenuName::saizen),
          // "send back to the cradle" exists only while the cradle is in use
          {MenuName::crset, MenuName::cradleon, {}},
          plain(MenuName::cradle),
          plain(MenuName::sen2)}},
        {MenuName::usekinoum,
         QStringLiteral("メモエディタ機能"),
         {plain(MenuName::freememo)},
         true},
        {MenuName::usekinouk,
         QStringLiteral("経過時間のカウント機能"),
         {plain(MenuName::allkreset), plain(MenuName::keikajikan), plain(MenuName::keikareset),
          plain(MenuName::sen11), plain(MenuName::kchoho)}},
        {MenuName::usekinoue,
         QStringLiteral("EXE起動機能"),
         {plain(MenuName::sen6), plain(MenuName::kidou)}},
        {MenuName::usekinoup,
         QStringLiteral("印刷機能"),
         {plain(MenuName::sen13), plain(MenuName::insatsu)}},
        {MenuName::usekinouh,
         QStringLiteral("補助的保存機能"),
         {plain(MenuName::hozonas), plain(MenuName::tsuikah)}},
        {MenuName::usekinouo,
         QStringLiteral("その他の補助的機能"),
         {plain(MenuName::rand),
          plain(MenuName::kaunto),
          plain(MenuName::kensaku),
          plain(MenuName::autoarr),
          // the separator also sets the memo editor entry apart from what follows
          {MenuName::sen3, {}, MenuName::usekinoum}}},
    };
    return table;
}

Outcome apply(const std::function<bool(const QString &)> &isOn)
{
    Outcome outcome;
    for (const Switch &feature : switches()) {
        const bool on = isOn(feature.name);
        for (const Governed &governed : feature.entries) {
            // Example: sen3 sits under usekinouo with orWith usekinoum, so with usekinouo off and
            // usekinoum on it still shows.
            bool visible = on || (!governed.orWith.isEmpty() && isOn(governed.orWith));
            if (!governed.onlyWith.isEmpty())
                visible = visible && isOn(governed.onlyWith);
            outcome.entries.append({governed.entry, visible});
        }
        // Only ever set here, never cleared, so a switch with closesMemoWindow that is off decides
        // the outcome whatever comes after it.
        if (feature.closesMemoWindow && !on)
            outcome.hideMemoWindow = true;
    }
    return outcome;
}

} // namespace FeatureSwitches
