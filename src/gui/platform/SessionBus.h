#pragma once

#include <QProcessEnvironment>

// The desktop's session bus, used only when the session names one. Without an address the bus
// library would launch a bus of its own (an autolaunch), which then outlives the program; Qt
// asks for the bus on its own (menu bar, accessibility), so the address has to be settled for the
// whole process.
namespace SessionBus {

// To be called before the QApplication exists: without DBUS_SESSION_BUS_ADDRESS every attempt
// to reach the session bus fails at once, with nothing launched and no socket opened.
void preventAutolaunch();

// Whether the session named a bus to use.
bool available();

// The environment for programs the user starts from the program: as the program found it, so
// that they find or launch their bus as they would have anyway.
QProcessEnvironment environmentForPrograms();

} // namespace SessionBus
