#pragma once

#include <QString>

class CommandContext;

// The exclusive groups of check-marked menu entries (notification method, after-notification
// processing, colour scheme, assist level, counting method, start-up message, transparency).
namespace OptionGroup {

// To be called first by the command of a group's entry. A click toggles the entry's own check
// mark (and so the option), so choosing the chosen entry would leave the group without a choice:
// this chooses exactly the entry and says whether the choice is new. When it is not, the status
// bar already says so and the command has nothing more to do.
bool choose(CommandContext &context, const QString &entry);

} // namespace OptionGroup
