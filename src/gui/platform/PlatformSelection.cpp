#include "gui/platform/PlatformSelection.h"

namespace PlatformSelection {

Environment fromProcess()
{
    return {qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"),
            qgetenv("QT_QPA_PLATFORM")};
}

QByteArray platformFor(const Environment &environment)
{
    // The command line belongs to the program, so a platform is chosen through Qt's environment
    // variable only.
    if (!environment.chosenPlatform.isEmpty())
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty() ||
                         environment.sessionType.compare("wayland", Qt::CaseInsensitive) == 0;
    if (!wayland || environment.display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void choosePlatform()
{
    const QByteArray platform = platformFor(fromProcess());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace PlatformSelection
