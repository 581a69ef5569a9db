#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;

// Every command of the program as a QAction, by its entry name. The main menu shows them; any
// other menu (a panel icon's, a notification's) adds the same actions and so runs the same
// command with the same enabled state, check mark and shortcut. A command is bound to its
// action once; an action without a command stays disabled.
class ActionCollection : public QObject
{
    Q_OBJECT
public:
    explicit ActionCollection(QObject *parent = nullptr);

    // A new action named name (its object name too). Throws std::logic_error for a name
    // already there.
    QAction *add(const QString &name, const QString &caption);

    // Throws std::out_of_range for a name that is not in the collection.
    QAction *action(const QString &name) const;
    bool contains(const QString &name) const { return m_actions.contains(name); }
    QList<QAction *> actions() const { return m_order; }

    // Throws std::logic_error for an action that has its command already: a second command
    // would run as well at every trigger.
    void bind(const QString &name, std::function<void()> command);
    bool hasCommand(const QString &name) const { return m_commands.contains(name); }

    // Runs the action's command as a click would; false, and nothing runs, for an action that
    // is disabled or has no command.
    bool trigger(const QString &name);

signals:
    // After a command was bound: what is enabled may have changed.
    void commandBound(const QString &name);

private:
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_order;
    QHash<QString, std::function<void()>> m_commands;
};
