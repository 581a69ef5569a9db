#pragma once

#include "core/schedule/ScheduleList.h"

#include <QObject>

class CommandContext;

// 元に戻す and やり直し: the schedule keeps the steps; these take one back or do it again and
// show the user where it happened.
class UndoCommands : public QObject
{
    Q_OBJECT
public:
    explicit UndoCommands(CommandContext &context);

    void undo();
    void redo();

private:
    void report(const ScheduleList::Replayed &replayed, const QString &done, const QString &nothing,
                const QString &title);

    CommandContext &m_context;
};
