#pragma once

class QWidget;

// Window placement the desktop decides on: the top layer and the middle of the screen.
namespace TopLayer {
// Keeps (or stops keeping) a window above all others without moving it.
void setAlwaysOnTop(QWidget *window, bool on);
// CenterOnScreen: half the free room on each side.
void centerOnScreen(QWidget *window);
} // namespace TopLayer
