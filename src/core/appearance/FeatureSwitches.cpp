/*
 * Lists the feature switches, each with the menu entries it governs, and works out from a
 * check-state callback which of those entries are shown. apply walks every switch in table order
 * and gives one entry/visibility pair for each governed entry, so its result follows the table
 * order. It also reports whether the memo window must close.
 */
#include "FeatureSwitches.h"

namespace FeatureSwitches {

namespace {
// This is an entry with neither extra condition, so it is visible exactly when its own switch is
// checked.
Governed plain(const char *entry)
{
    return {QString::fromLatin1(entry), {}, {}};
}
} // namespace

const QList<Switch> &switches()
{
    // The table is built once on the first call, and the reference returned stays valid for the
    // rest of the program.
    static const QList<Switch> table = {
        {QStringLiteral("usekinouw"),
         QStringLiteral("ウィンドウの状態切り替え機能"),
         {plain("compact"),
          plain("saizen"),
          // "send back to the cradle" exists only while the cradle is in use
          {QStringLiteral("crset"), QStringLiteral("cradleon"), {}},
          plain("cradle"),
          plain("sen2")}},
        {QStringLiteral("usekinoum"),
         QStringLiteral("メモエディタ機能"),
         {plain("freememo")},
         true},
        {QStringLiteral("usekinouk"),
         QStringLiteral("経過時間のカウント機能"),
         {plain("allkreset"), plain("keikajikan"), plain("keikareset"), plain("sen11"),
          plain("kchoho")}},
        {QStringLiteral("usekinoue"),
         QStringLiteral("EXE起動機能"),
         {plain("sen6"), plain("kidou")}},
        {QStringLiteral("usekinoup"),
         QStringLiteral("印刷機能"),
         {plain("sen13"), plain("insatsu")}},
        {QStringLiteral("usekinouh"),
         QStringLiteral("補助的保存機能"),
         {plain("hozonas"), plain("tsuikah")}},
        {QStringLiteral("usekinouo"),
         QStringLiteral("その他の補助的機能"),
         {plain("rand"),
          plain("kaunto"),
          plain("kensaku"),
          plain("autoarr"),
          // the separator also sets the memo editor entry apart from what follows
          {QStringLiteral("sen3"), {}, QStringLiteral("usekinoum")}}},
    };
    return table;
}

Outcome apply(const std::function<bool(const QString &)> &isChecked)
{
    Outcome outcome;
    for (const Switch &feature : switches()) {
        const bool on = isChecked(feature.name);
        for (const Governed &governed : feature.entries) {
            // An orWith name can show the entry while its own switch is off. onlyWith then adds a
            // further requirement that can hide it even while the switch is on; for example, crset
            // stays hidden while cradleon is unchecked.
            bool visible = on || (!governed.orWith.isEmpty() && isChecked(governed.orWith));
            if (!governed.onlyWith.isEmpty())
                visible = visible && isChecked(governed.onlyWith);
            outcome.entries.append({governed.entry, visible});
        }
        // The flag is only ever raised here, never cleared, so any flagged switch that is off
        // hides the memo window.
        if (feature.closesMemoWindow && !on)
            outcome.hideMemoWindow = true;
    }
    return outcome;
}

} // namespace FeatureSwitches
