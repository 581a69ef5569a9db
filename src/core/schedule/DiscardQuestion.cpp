#include "core/schedule/DiscardQuestion.h"

#include "core/common/UserDialogs.h"
#include "core/schedule/ScheduleList.h"

namespace DiscardQuestion {

bool confirm(AssistLevel level, const ScheduleList &schedule, UserDialogs &dialogs,
             const QString &title, const QString &text)
{
    if (level == AssistLevel::Low || schedule.isBlank())
        return true;
    // At the middle level an unnamed new list is thrown away without a word.
    if (level == AssistLevel::Middle && schedule.identity().isNewList())
        return true;
    return dialogs.askYesNo(title, text, MessageButton::Yes);
}

} // namespace DiscardQuestion
