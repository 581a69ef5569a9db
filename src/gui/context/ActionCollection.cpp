#include "gui/context/ActionCollection.h"

#include <QAction>

#include <stdexcept>

ActionCollection::ActionCollection(QObject *parent) : QObject(parent) {}

QAction *ActionCollection::add(const QString &name, const QString &caption)
{
    if (m_actions.contains(name))
        throw std::logic_error("action added twice: " + name.toStdString());
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    m_actions.insert(name, action);
    m_order.append(action);
    connect(action, &QAction::triggered, this, [this, name] {
        const auto found = m_commands.constFind(name);
        if (found != m_commands.constEnd())
            (*found)();
    });
    return action;
}

QAction *ActionCollection::action(const QString &name) const
{
    QAction *found = m_actions.value(name);
    // A name not in the collection is a fault in the program, never a state to pass over: a
    // quiet null here once made a check mark read as "off".
    if (!found)
        throw std::out_of_range("unknown action: " + name.toStdString());
    return found;
}

void ActionCollection::bind(const QString &name, std::function<void()> command)
{
    action(name);
    if (m_commands.contains(name))
        throw std::logic_error("action bound twice: " + name.toStdString());
    m_commands.insert(name, std::move(command));
    emit commandBound(name);
}

bool ActionCollection::trigger(const QString &name)
{
    QAction *found = action(name);
    if (!found->isEnabled() || !m_commands.contains(name))
        return false;
    found->trigger();
    return true;
}
