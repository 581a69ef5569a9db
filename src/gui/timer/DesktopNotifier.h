#pragma once

#include <QObject>
#include <QString>

// Hands a reminder to the desktop's notification service as well, so that it is seen even when
// the window manager refuses to bring the main window to the front. Everything is asynchronous
// and every failure is silent: without a session bus or a notification service the reminder box
// alone remains, exactly as before.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);

    // Lines may end in CR LF, as the reminder box's text does.
    void notify(const QString &summary, const QString &body);

    static constexpr const char *service = "org.freedesktop.Notifications";
    static constexpr const char *path = "/org/freedesktop/Notifications";
    static constexpr const char *interface = "org.freedesktop.Notifications";

    // The body as the service is to receive it: LF line ends, and markup characters escaped when
    // the service would read the body as markup, so that an item text is never taken for it.
    static QString bodyFor(const QString &text, bool serviceReadsMarkup);

private:
    void send(const QString &summary, const QString &body, bool serviceReadsMarkup);
};
