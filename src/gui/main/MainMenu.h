#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class ActionCollection;
class QAction;
class QMenu;
class QMenuBar;
class Options;

// The main window's menu tree, built from the table. Every entry, separators included, is a
// QAction whose object name is the entry name, so commands and tests find entries by name; the
// commands' entries are the actions of the collection, which other menus may show as well.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        const char *name;
        const char *caption; // "-" for a separator
        int depth;           // 0 for the menu bar, 1 for its menus' entries, ...
        const char *shortcut = nullptr;
        bool checkable = false;
        // Feature switch entry whose being off hides this entry (nullptr: never hidden by one).
        const char *hiddenBy = nullptr;
    };

    // Adds the commands' entries to the collection.
    MainMenu(QMenuBar *bar, ActionCollection &actions, QObject *parent);

    static const QList<Entry> &entries();

    // From now on the check marks show options.
    void follow(Options &options);

    // Throws std::out_of_range for a name that is not in the table.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QList<QAction *> actions() const { return m_order; }

private:
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_order;
};
