#pragma once

#include <QString>

class Form1;

// The exclusive groups of check-marked menu entries (notification method, after-notification
// processing, colour scheme, assist level, counting method, start-up message, transparency).
namespace OptionGroup {

// To be called first by the command of a group's entry. A click toggles the entry's own check
// mark, so choosing the checked entry would clear it: this puts the marks right, with exactly the
// chosen entry checked, and says whether the choice is new (false: it was already checked, and
// the command only reports so).
bool choose(Form1 &window, const QString &entry);

// The checked entry of the group that holds entry; empty when none is checked.
QString checkedEntry(const Form1 &window, const QString &entry);

} // namespace OptionGroup
