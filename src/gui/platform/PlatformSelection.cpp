#include "PlatformSelection.h"

namespace PlatformSelection {

namespace {
bool choosesPlatform(const QStringList &arguments)
{
    // Qt reads "-platform name", and the same with two dashes.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}
} // namespace

Environment fromProcess()
{
    return {qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"),
            qgetenv("QT_QPA_PLATFORM")};
}

QByteArray platformFor(const Environment &environment, const QStringList &arguments)
{
    if (!environment.chosenPlatform.isEmpty() || choosesPlatform(arguments))
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty() ||
                         environment.sessionType.compare("wayland", Qt::CaseInsensitive) == 0;
    if (!wayland || environment.display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void choosePlatform(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QByteArray platform = platformFor(fromProcess(), arguments);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace PlatformSelection
