#pragma once

#include "gui/main/AppServices.h"

#include <memory>

class Form1;

// Puts the program together: the main window, every command class bound to its menu entries and
// buttons, and the start-up and shutdown the window runs.
namespace MainWindowAssembly {
std::unique_ptr<Form1> create(const AppServices &services);
} // namespace MainWindowAssembly
