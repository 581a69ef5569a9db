#include "gui/main/MenuState.h"

#include "core/menu/MenuName.h"
#include "core/settings/LoginStart.h"
#include "gui/main/Form1.h"
#include "gui/main/MainMenu.h"

#include <QAction>
#include <QMenu>

namespace MenuState {

void apply(MainMenu &menu, const Form1 &window)
{
    const Options &options = window.options();
    auto on = [&options](const char *name) { return options.isMarked(QString::fromLatin1(name)); };
    using namespace MenuName;

    for (const MainMenu::Entry &entry : MainMenu::entries()) {
        const QString name = QString::fromLatin1(entry.name);
        QAction *action = menu.action(name);
        // Feature switches hide whole groups of entries.
        bool visible = !entry.hiddenBy || on(entry.hiddenBy);
        if (name == QLatin1String(sen3))
            visible = on(usekinouo) || on(usekinoum);
        if (name == QLatin1String(crset))
            visible = visible && on(cradleon);
        action->setVisible(visible);

        const bool isSeparator = qstrcmp(entry.caption, "-") == 0;
        if (isSeparator || menu.menu(name))
            continue;
        bool enabled = window.hasCommand(name);
        if (name == QLatin1String(rejikesi))
            enabled = enabled && !window.isNoRegistryRun();
        if (name == QLatin1String(syuuryou))
            enabled = enabled && !window.isForcedClose();
        // Only the cradle watch offers the way back, while the compact window stands away.
        if (name == QLatin1String(crset))
            enabled = enabled && window.isCradleReturnOffered();
        action->setEnabled(enabled);
        // The entry in the autostart folder is the state; the user may remove it by hand.
        if (name == QLatin1String(loginkidou))
            action->setChecked(LoginStart::isOn());
    }
}

} // namespace MenuState
