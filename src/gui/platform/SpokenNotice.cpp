#include "gui/platform/SpokenNotice.h"

#include "gui/platform/AccessibleRole.h"

#include <QStringList>
#include <QWidget>

namespace {
const char noticeName[] = "SpokenNotice";
}

SpokenNotice *SpokenNotice::of(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *found = window->findChild<SpokenNotice *>(QLatin1String(noticeName),
                                                        Qt::FindDirectChildrenOnly))
        return found;
    return new SpokenNotice(window);
}

SpokenNotice::SpokenNotice(QWidget *window) : QObject(window)
{
    setObjectName(QLatin1String(noticeName));
    m_object = new QWidget(window);
    m_object->setObjectName(QLatin1String(noticeName));
    // Nothing to see or click: it only ever speaks.
    m_object->setFixedSize(0, 0);
    m_object->setFocusPolicy(Qt::NoFocus);
    m_object->setAttribute(Qt::WA_TransparentForMouseEvents);
    AccessibleRole::set(m_object, QAccessible::Notification);
    m_object->hide();
    m_pass.setSingleShot(true);
    m_pass.setInterval(0);
    connect(&m_pass, &QTimer::timeout, this, &SpokenNotice::speak);
}

void SpokenNotice::say(const QString &text, Kind kind)
{
    if (text.isEmpty())
        return;
    m_parts[int(kind)] = text;
    m_pass.start();
}

void SpokenNotice::speak()
{
    QStringList parts;
    for (QString &part : m_parts) {
        if (!part.isEmpty())
            parts << part;
        part.clear();
    }
    if (parts.isEmpty())
        return;
    m_lastSpoken = parts.join(QLatin1Char(' '));
    // Shown again even when the words are the same: a message repeated is news as well.
    // Not while the window is hidden: the news would be spoken when it shows, long after.
    m_object->hide();
    m_object->setAccessibleName(m_lastSpoken);
    if (!m_object->parentWidget()->isVisible())
        return;
    m_object->show();
    emit spoken(m_lastSpoken);
}
