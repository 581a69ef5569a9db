#include "gui/platform/SessionBus.h"

namespace SessionBus {

namespace {
const char addressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// A transport no bus library knows: the address cannot be connected to, and it is not the empty
// address that the library would replace by an autolaunch.
const char noBus[] = "disabled:";
} // namespace

void preventAutolaunch()
{
    if (qEnvironmentVariableIsEmpty(addressVariable))
        qputenv(addressVariable, noBus);
}

bool available()
{
    const QByteArray address = qgetenv(addressVariable);
    return !address.isEmpty() && address != noBus;
}

QProcessEnvironment environmentForPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QString::fromLatin1(addressVariable)) == QLatin1String(noBus))
        environment.remove(QString::fromLatin1(addressVariable));
    return environment;
}

} // namespace SessionBus
