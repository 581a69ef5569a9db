#include "gui/app/ShutdownSequence.h"

#include "core/menu/MenuName.h"
#include "core/recovery/RecoveryWriter.h"
#include "gui/app/SettingsKeeper.h"
#include "gui/main/Form1.h"

#include <QAction>

bool ShutdownSequence::run()
{
    QAction *exitEntry = m_window.action(MenuName::syuuryou);
    Options &options = m_window.options();
    if (m_window.context().assistLevel() == AssistLevel::High && exitEntry->isEnabled()) {
        const bool yes = m_window.context().dialogs().askYesNo(
            QStringLiteral("終了確認"), QStringLiteral("アプリケーションを終了しますか？"),
            MessageButton::Yes);
        if (!yes) {
            options.setRemoveSettingsOnExit(false);
            return false;
        }
    }
    // Closing the window is how the user drops an unsaved list, as ever; an end the session or
    // a signal brought about was no choice of his, so the list waits for the next start.
    m_recovery.finish(m_window.isForcedClose());
    SettingsKeeper::store(m_window, windowPlace());
    return true;
}

StoredSettings ShutdownSequence::windowPlace() const
{
    StoredSettings place;
    if (!m_window.isMinimized()) {
        const QPoint corner = m_window.frameGeometry().topLeft();
        place.left = m_window.pixelsToTwips(corner.x());
        place.top = m_window.pixelsToTwips(corner.y());
    }
    return place;
}
