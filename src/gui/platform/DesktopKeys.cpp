#include "gui/platform/DesktopKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A button of the focused window that owns this Alt+key as its mnemonic but cannot take it.
bool isMnemonicOfUnavailableButton(const QKeyEvent *key, const QWidget *focused)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    const QWidget *window = focused->window();
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (button->window() == window && QKeySequence::mnemonic(button->text()) == pressed &&
            !(button->isEnabled() && button->isVisible()))
            return true;
    }
    return false;
}

} // namespace

void DesktopKeys::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application ||
        application->findChild<DesktopKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DesktopKeys(application));
}

bool DesktopKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key the focused widget leaves alone travels on to its parents; it is judged once.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *focused = static_cast<QWidget *>(watched);
    if (focused->window()->focusWidget() != focused)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (auto *button = qobject_cast<QPushButton *>(focused); button && isEnter(key)) {
        // Holding the key down presses the button once, as the space bar does.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
    return isMnemonicOfUnavailableButton(key, focused);
}
