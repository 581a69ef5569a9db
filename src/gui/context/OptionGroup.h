#pragma once

#include <QString>

class CommandContext;

// The exclusive groups of check-marked menu entries (notification method, after-notification
// processing, colour scheme, assist level, counting method, start-up message, transparency).
namespace OptionGroup {

// To be called first by the command of a group's entry: chooses exactly the entry and says
// whether the choice is new. When it is not, the status bar already says so and the command has
// nothing more to do.
bool choose(CommandContext &context, const QString &entry);

} // namespace OptionGroup
