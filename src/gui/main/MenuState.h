#pragma once

class Form1;
class MainMenu;

// All show/hide and enable/disable rules of the main window's menu entries, in one place.
namespace MenuState {
void apply(MainMenu &menu, const Form1 &window);
}
