/*
 * Runs the window's closing steps and returns whether closing goes ahead. At the high assist
 * level, with the syuuryou entry enabled, it first asks yes or no. Then it either erases every
 * stored setting or collects the window's current choices into one StoredSettings record and
 * writes it.
 */
#include "ShutdownSequence.h"

#include "Form1.h"
#include "MenuName.h"
#include "OptionString.h"
#include "SettingsTable.h"

#include <QAction>

bool ShutdownSequence::run()
{
    QAction *exitEntry = m_window.action(MenuName::syuuryou);
    QAction *removeEntry = m_window.action(MenuName::rejikesi);
    if (m_window.assistLevel() == AssistLevel::High && exitEntry->isEnabled()) {
        const bool yes = m_window.dialogs().askYesNo(
            QStringLiteral("終了確認"), QStringLiteral("アプリケーションを終了しますか？"),
            MessageButton::Yes);
        // A "no" also unchecks the rejikesi entry before returning false, so a removal asked for
        // earlier does not carry over to the next close.
        if (!yes) {
            removeEntry->setChecked(false);
            return false;
        }
    }
    // Either case erases the store and returns without calling saveSettings, so nothing from this
    // session is written.
    if (removeEntry->isChecked() || m_window.isNoRegistryRun()) {
        m_window.settingsStore().removeAll();
        return true;
    }
    saveSettings();
    return true;
}

void ShutdownSequence::saveSettings()
{
    StoredSettings settings;
    OptionString::Selection selection{};
    const auto &groups = OptionString::groups();
    // Each option group stores the index of its checked entry, or -1 if none. If several are
    // checked, the last one wins: entries 1 and 3 checked store 3.
    for (int p = 0; p < OptionString::groupCount; ++p) {
        const auto &group = groups[std::size_t(p)];
        selection[std::size_t(p)] = -1;
        for (int i = 0; i < group.entries.size(); ++i) {
            if (m_window.isChecked(group.entries.at(i)))
                selection[std::size_t(p)] = i;
        }
    }
    settings.optionString = OptionString::pack(selection);
    // A minimized window leaves left and top as StoredSettings holds them. Otherwise the frame's
    // top-left corner is stored in twips.
    if (!m_window.isMinimized()) {
        const QPoint corner = m_window.frameGeometry().topLeft();
        settings.left = m_window.pixelsToTwips(corner.x());
        settings.top = m_window.pixelsToTwips(corner.y());
    }
    // One switch value is written per SettingsTable switch key, checked or not.
    for (const SettingsTable::Switch &entry : SettingsTable::switches())
        settings.switches.insert(entry.key, m_window.isChecked(entry.key));
    settings.cradleTop = m_window.cradleTop;
    settings.cradleLeft = m_window.cradleLeft;
    m_window.settingsStore().write(settings);
}
