#pragma once

#include "core/work/WorkResult.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The one way the program works off the GUI thread: one piece of work at a time on a thread of
// its own, owned here. The owner either hears of the end on its own thread (start with a receiver)
// or collects the result when it needs it (wait). Whatever the work touches lives at least as long
// as this object: destroying it waits for work under way, whose end is then never told.
template <typename T> class BackgroundWork
{
public:
    using Done = std::function<void(WorkResult<T>)>;
    using Work = std::function<T()>;

    enum class Priority
    {
        Normal,
        Low
    };

    explicit BackgroundWork(Priority priority = Priority::Normal) : m_priority(priority) {}
    ~BackgroundWork() { wait(); }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Runs work, whose result wait() collects. False when no thread could be had (or work is
    // already under way): then the work never runs and the caller does without it.
    bool start(Work work) { return begin(std::move(work), nullptr, {}); }
    // As start(work); once it has ended, done is called on receiver's thread, which should be the
    // owner's, unless wait() has collected the result first or receiver or this object has gone.
    bool start(Work work, QObject *receiver, Done done)
    {
        return begin(std::move(work), receiver, std::move(done));
    }

    // Started, and its result not yet collected or told.
    bool isBusy() const { return m_thread != nullptr; }
    // Started and ended, its result not yet collected or told.
    bool hasEnded() const { return m_thread && m_thread->isFinished(); }

    // Waits for the work under way and hands back what it came to; its done is then never called.
    // Nothing when no work is under way.
    std::optional<WorkResult<T>> wait()
    {
        if (!m_thread)
            return std::nullopt;
        m_thread->wait();
        m_thread.reset();
        const std::shared_ptr<Run> run = std::exchange(m_run, nullptr);
        return std::move(run->result);
    }

private:
    // What the thread leaves for its owner; written by the thread before it ends and read only
    // after it has.
    struct Run
    {
        WorkResult<T> result = WorkResult<T>::failure(QStringLiteral("never ended"));
    };

    bool begin(Work work, QObject *receiver, Done done)
    {
        if (m_thread)
            return false;
        auto run = std::make_shared<Run>();
        try {
            // Made here, on the owner's thread: Qt takes the first thread that touches it for its
            // main thread, and work may be started before the application exists.
            m_thread.reset(QThread::create([run, work = std::move(work)] {
                try {
                    run->result = WorkResult<T>::success(work());
                } catch (const std::exception &e) {
                    run->result = WorkResult<T>::failure(QString::fromLocal8Bit(e.what()));
                } catch (...) {
                    run->result = WorkResult<T>::failure(QStringLiteral("unknown exception"));
                }
            }));
        } catch (const std::exception &) {
            return false;
        }
        m_run = run;
        if (receiver && done) {
            // A work waited for before its end was heard of has had its run dropped, and another
            // may be under way by then: only the end of the run still held here is told. Qt drops
            // the call should the receiver go first.
            QObject::connect(m_thread.get(), &QThread::finished, receiver,
                             [this, weak = std::weak_ptr<Run>(run), done = std::move(done)] {
                                 const std::shared_ptr<Run> ended = weak.lock();
                                 if (!ended || ended != m_run)
                                     return;
                                 std::optional<WorkResult<T>> result = wait();
                                 done(std::move(*result));
                             });
        }
        m_thread->start(m_priority == Priority::Low ? QThread::LowPriority
                                                    : QThread::InheritPriority);
        if (!m_thread->isRunning() && !m_thread->isFinished()) {
            // The system had no thread to give.
            m_thread.reset();
            m_run.reset();
            return false;
        }
        return true;
    }

    Priority m_priority;
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<Run> m_run;
};
