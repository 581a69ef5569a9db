#include "StartupTexts.h"

#include "FileSystem.h"
#include "Form1.h"
#include "MenuName.h"
#include "OptionGroup.h"
#include "StartupMessage.h"
#include "TodaysEvents.h"

#include <QStringList>

namespace StartupTexts {

void showStartupMessage(Form1 &window)
{
    // The entries in the order of the digits they are stored under.
    static const QStringList entries = {MenuName::kmsg1, MenuName::kmsg2, MenuName::kmsg3,
                                        MenuName::kmsg4, MenuName::kmsg5};
    const int index = entries.indexOf(OptionGroup::checkedEntry(window, MenuName::kmsg1));
    const std::optional<StartupMessage::Kind> kind = StartupMessage::kindForDigit(index + 1);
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
