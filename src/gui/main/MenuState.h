#pragma once

class Form1;

// All show/hide and enable/disable rules of the main window's menu entries, in one place.
namespace MenuState {
void apply(Form1 &window);
}
