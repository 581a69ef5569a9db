#include "gui/texts/StartupTexts.h"

#include "core/lists/FileSystem.h"
#include "core/texts/StartupMessage.h"
#include "core/texts/TodaysEvents.h"
#include "gui/main/Form1.h"

#include <QStringList>

namespace StartupTexts {

void showStartupMessage(Form1 &window)
{
    const std::optional<StartupMessage::Kind> kind = window.options().startupMessage();
    if (const std::optional<QString> text = StartupMessage::compose(kind, window.clock().now()))
        window.setStatus(*text);
}

void announceTodaysEvents(Form1 &window)
{
    const QString path = window.programFolder().resolve(TodaysEvents::fileName());
    if (!FileSystem::fileExists(path))
        return;
    for (const QString &box : TodaysEvents::readBoxes(path, window.clock().now().date())) {
        // The program may have been told to end while an earlier box was open.
        if (!window.isVisible())
            return;
        window.dialogs().inform(TodaysEvents::boxTitle(), box, MessageIcon::Information);
    }
}

} // namespace StartupTexts
