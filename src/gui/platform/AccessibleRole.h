#pragma once

#include <QAccessible>

class QWidget;

// A screen reader sees a plain container widget as an unnamed filler. A container that takes the
// keyboard focus itself (a scrolled picture, a tab panel whose tab bar holds the focus) is given
// the role of what it shows instead; its name is its accessible name as usual.
namespace AccessibleRole {

// For the widget's whole life; call before anything asks the widget for its accessible object.
void set(QWidget *widget, QAccessible::Role role);

} // namespace AccessibleRole
