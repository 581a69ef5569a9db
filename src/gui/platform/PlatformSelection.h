#pragma once

#include <QByteArray>

// Window positions, the top layer and translucency are X11 features that a native Wayland
// session does not give applications. On a Wayland desktop with an X server at hand the program
// therefore runs on X11, unless the user chose a platform himself.
namespace PlatformSelection {

struct Environment
{
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray display;        // DISPLAY
    QByteArray chosenPlatform; // QT_QPA_PLATFORM
};

Environment fromProcess();

// The platform to ask for, or an empty value to leave Qt's own choice alone.
QByteArray platformFor(const Environment &environment);

// To be called before the QApplication exists: sets QT_QPA_PLATFORM when X11 is to be used.
void choosePlatform();

} // namespace PlatformSelection
