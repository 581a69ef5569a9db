#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QThread;
class RecoverySlot;
class ScheduleList;

// Keeps this copy's recovery file up to date with the unsaved schedule, so that a crash or a
// power cut loses at most the last moments. A change is written once the delay has passed since
// the first unwritten one, so that steady typing is still written every delay. The schedule is
// copied where it lives, which costs little even for a long list; the file is composed and
// written on a thread of its own, one write at a time. Once nothing is unsaved the file goes.
class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultDelay{2000};

    explicit RecoveryWriter(ScheduleList &schedule, QObject *parent = nullptr,
                            std::chrono::milliseconds delay = defaultDelay);
    ~RecoveryWriter() override;

    // A recovery file left by an earlier run, whose list the schedule now holds, becomes this
    // copy's file.
    void adopt(std::unique_ptr<RecoverySlot> left);
    // The program ends: a write under way is waited for; the file then goes, or, with
    // keepUnsaved and something unsaved, holds the schedule as it is now, for the next start.
    void finish(bool keepUnsaved);

private:
    void scheduleChanged();
    void writeSoon();
    void startWrite();
    void writeDone();
    void dropJob();
    void removeFile();
    bool haveSlot();

    ScheduleList &m_schedule;
    QTimer m_timer;
    std::unique_ptr<RecoverySlot> m_slot;
    QThread *m_job = nullptr;
    quint64 m_jobsStarted = 0;
    // A change came while a write was under way.
    bool m_writeWanted = false;
    bool m_finished = false;
};
