#include "gui/platform/TopLayer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace TopLayer {

void setAlwaysOnTop(QWidget *window, bool on)
{
    // Before the native window exists the flag simply goes with it when it is made. Forcing it
    // into existence early instead (winId) leaves the list views of a window that is shown later
    // unpainted on X11 after rows are inserted.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

} // namespace TopLayer
