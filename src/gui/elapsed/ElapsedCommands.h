#pragma once

#include "core/common/UserDialogs.h"

#include <QObject>

class CommandContext;

// The elapsed-time commands: show the active item's time, reset it or every value, and switch
// the counting method. The menu's check mark and the schedule's counting method always agree.
class ElapsedCommands : public QObject
{
    Q_OBJECT
public:
    explicit ElapsedCommands(CommandContext &context);

    void showActiveElapsed();
    void resetActiveElapsed();
    void resetAllElapsed();
    void chooseCountingMethod(const QString &entry);

private:
    // A Yes/No question whose default is No; true only for Yes.
    bool confirm(const QString &title, const QString &text, MessageIcon icon);

    CommandContext &m_context;
};
