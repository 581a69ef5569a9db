#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP, SIGINT and SIGQUIT (a task manager ending the program, the terminal
// going away or interrupting it) into a call on the user-interface thread, so the program can
// still close in order.
class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(std::function<void()> onTerminate, QObject *parent = nullptr);
    ~TerminationWatcher() override;

private:
    static void handleSignal(int number);

    std::function<void()> m_onTerminate;
    QSocketNotifier *m_notifier = nullptr;
    static int s_fds[2];
};
