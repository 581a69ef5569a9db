#pragma once

#include "core/timer/AfterNotification.h"

#include <QObject>
#include <functional>

class DesktopNotifier;
class CommandContext;

// Timed reminders: the alarm check on every tick of Timer1, the タイマー設定 menu entries, and the
// 設定 button (Command4), which opens the timer setting dialog or, with an empty input box and
// EXE起動機能 on, leaves the choice of a program to the launch commands.
class TimerCommands : public QObject
{
    Q_OBJECT
public:
    // chooseProgram: what the launch commands offer for an empty input box.
    TimerCommands(CommandContext &context, std::function<void()> chooseProgram);

    // The alarm check of one Timer1 tick: announces the items due this minute, changing them first.
    void checkAlarms();
    // Command4.
    void setUpItem();
    void switchTimer();
    void chooseNotificationMethod(const QString &entry);
    void chooseAfterNotification(const QString &entry);

private:
    void openTimerSetting();
    void announce(const QString &message);

    CommandContext &m_context;
    std::function<void()> m_chooseProgram;
    DesktopNotifier *m_notifier = nullptr;
    // Reminder boxes open at this moment: a tick may announce the next minute's items while an
    // earlier box still waits, and "タイマー通知中" stands until the last of them is closed.
    int m_openBoxes = 0;
};
