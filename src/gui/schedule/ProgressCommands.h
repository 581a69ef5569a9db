#pragma once

#include "core/schedule/ScheduleList.h"

#include <QObject>

class CommandContext;

// Moving the work forward: complete (F1), postpone (F2) and hold (F3) the active item. Each makes
// the next pending item the active one; completing the last item offers to delete the list's
// file.
class ProgressCommands : public QObject
{
    Q_OBJECT
public:
    explicit ProgressCommands(CommandContext &context);

    void complete();
    void postpone();
    void hold();

private:
    // Postpone and hold differ only in where the active item goes.
    void moveOn(void (ScheduleList::*step)());
    void reportEmptyList();
    void offerDeletion();

    CommandContext &m_context;
};
