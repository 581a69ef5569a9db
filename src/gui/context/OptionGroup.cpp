/*
 * Marks an entry of an exclusive group and, when it was marked already, says so in the status bar,
 * worded for a setting or a choice.
 */
#include "gui/context/OptionGroup.h"

#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

namespace OptionGroup {

bool choose(CommandContext &context, const QString &entry)
{
    Options &options = context.options();
    // Read before setMarked, which makes it true either way.
    const bool wasChosen = options.isMarked(entry);
    options.setMarked(entry, true);
    if (!wasChosen)
        return true;
    // The assist level and the transparency are settings; the other groups are choices.
    const bool isSetting =
        entry == QLatin1String(MenuName::alhigh) || entry == QLatin1String(MenuName::almiddle) ||
        entry == QLatin1String(MenuName::allow) || entry == QLatin1String(MenuName::trm0) ||
        entry == QLatin1String(MenuName::trm25) || entry == QLatin1String(MenuName::trm50);
    context.view().setStatus(isSetting ? QStringLiteral("既に設定されています。")
                                       : QStringLiteral("既に選択されています。"));
    // False tells the command to stop; a new choice returns true and leaves the status untouched.
    return false;
}

} // namespace OptionGroup
