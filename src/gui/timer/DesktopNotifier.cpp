#include "gui/timer/DesktopNotifier.h"

#include "gui/platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
QDBusMessage callOf(const QString &method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(DesktopNotifier::service),
                                          QString::fromLatin1(DesktopNotifier::path),
                                          QString::fromLatin1(DesktopNotifier::interface), method);
}
} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent) {}

QString DesktopNotifier::bodyFor(const QString &text, bool serviceReadsMarkup)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (body.endsWith(u'\n'))
        body.chop(1);
    return serviceReadsMarkup ? body.toHtmlEscaped() : body;
}

void DesktopNotifier::notify(const QString &summary, const QString &body)
{
    // Only a bus the session names: asking for one without an address would launch a bus.
    if (!SessionBus::available())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Whether the body is read as markup decides how it must be written, so the capabilities come
    // first; a service that cannot tell is given plain text.
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(callOf(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QStringList> reply = *finished;
                if (reply.isError() && reply.error().type() == QDBusError::ServiceUnknown)
                    return; // nobody shows notifications here
                const bool markup =
                    !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
                send(summary, body, markup);
            });
}

void DesktopNotifier::send(const QString &summary, const QString &body, bool serviceReadsMarkup)
{
    QDBusMessage call = callOf(QStringLiteral("Notify"));
    call << QStringLiteral("ZUMok") << 0u << QString() << summary
         << bodyFor(body, serviceReadsMarkup) << QStringList() << QVariantMap() << -1;
    // No reply is awaited: the notification is a courtesy next to the box.
    QDBusConnection::sessionBus().send(call);
}
