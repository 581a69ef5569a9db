#pragma once

#include "core/common/AssistLevel.h"

#include <QString>

class ScheduleList;
class UserDialogs;

// Asked before a non-empty schedule is replaced by another list. True when the command may go on.
namespace DiscardQuestion {
bool confirm(AssistLevel level, const ScheduleList &schedule, UserDialogs &dialogs,
             const QString &title, const QString &text);
}
