/*
 * Turns the options' check marks into what the main window looks like: its colours, its opacity
 * and which menu entries show. Each routine reads the current options itself and pushes the result
 * to the view, so any one of them can be rerun alone after the option it depends on changes.
 */
#include "gui/appearance/WindowAppearance.h"

#include "core/appearance/ColorSchemes.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/FeatureSwitches.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

namespace WindowAppearance {

void applyColorScheme(CommandContext &context)
{
    // The clock's date is part of the lookup, together with the scheme and whether compact mode is
    // on.
    const ColorSchemes::ColorSet colors = ColorSchemes::colorsFor(
        context.options().colorScheme(), context.clock().now().date(), context.options().compact());
    context.view().applyColors(colors);
}

void applyTransparency(CommandContext &context)
{
    const int opacity =
        WindowModes::opacity(context.options().compact(), context.options().transparency());
    // WindowModes gives opacity on a 0–255 scale and the view takes 0.0–1.0: 255 gives 1.0
    // (opaque), 128 gives about 0.50.
    context.view().setOpacity(opacity / 255.0);
}

void applyFeatureSwitches(CommandContext &context)
{
    // The menu rules hide every entry of a switch that is off.
    context.view().refreshMenuState();
    // FeatureSwitches asks the lambda, by entry name, whether that switch is checked in the
    // options.
    const FeatureSwitches::Outcome outcome = FeatureSwitches::apply(
        [&options = context.options()](const QString &name) { return options.isMarked(name); });
    // The outcome can only close the memo editor here, never reopen it.
    if (outcome.hideMemoWindow)
        context.memo().hideEditor();
}

} // namespace WindowAppearance
