#pragma once

class CommandContext;

// The three routines that turn check marks into what the window looks like. Each is run by the
// start-up and by the commands whose choice it depends on.
namespace WindowAppearance {

// ApplyColorScheme: the checked scheme's colours for the current mode (compact mode sets only
// the window and the active item box). Without a checked scheme nothing changes.
void applyColorScheme(CommandContext &context);

// ApplyTransparency: opaque outside compact mode, else by the checked transparency entry.
void applyTransparency(CommandContext &context);

// ApplyFeatureSwitches: shows and hides the menu entries of the seven feature switches, and
// closes the memo window when its feature is off. States stay as they are.
void applyFeatureSwitches(CommandContext &context);

} // namespace WindowAppearance
