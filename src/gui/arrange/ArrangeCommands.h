#pragma once

#include <QObject>

class CommandContext;

// オートアレンジ: the whole schedule goes into the dialog, the active item at the top, and the
// top item of whatever order comes back is the active item again.
class ArrangeCommands : public QObject
{
    Q_OBJECT
public:
    explicit ArrangeCommands(CommandContext &context);

    // オートアレンジ: with fewer than two items only says so; otherwise opens the dialog with
    // the alarm check paused.
    void arrange();

private:
    CommandContext &m_context;
};
