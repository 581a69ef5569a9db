/*
 * Two start-up steps. One puts a greeting composed from the chosen kind and the current time into
 * the status message. The other shows today's events, read from a file in the program folder, as
 * information boxes one after another.
 */
#include "gui/texts/StartupTexts.h"

#include "core/lists/FileSystem.h"
#include "core/texts/StartupMessage.h"
#include "core/texts/TodaysEvents.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

#include <QStringList>

namespace StartupTexts {

void showStartupMessage(CommandContext &context)
{
    const std::optional<StartupMessage::Kind> kind = context.options().startupMessage();
    // compose can return no text, and the status message is then left untouched.
    if (const std::optional<QString> text = StartupMessage::compose(kind, context.clock().now()))
        context.view().setStatus(*text);
}

void announceTodaysEvents(CommandContext &context)
{
    const QString path = context.programFolder().resolve(TodaysEvents::fileName());
    // A missing file ends the step before any reading.
    if (!FileSystem::fileExists(path))
        return;
    for (const QString &box : TodaysEvents::readBoxes(path, context.clock().now().date())) {
        // The program may have been told to end while an earlier box was open.
        if (!context.view().isShown())
            return;
        context.dialogs().inform(TodaysEvents::boxTitle(), box, MessageIcon::Information);
    }
}

} // namespace StartupTexts
