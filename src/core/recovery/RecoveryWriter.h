#pragma once

#include "core/lists/FileFingerprint.h"
#include "core/recovery/RecoveryFile.h"
#include "core/work/BackgroundWork.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class RecoverySlot;
class ScheduleList;

// Keeps this copy's recovery file up to date with the unsaved schedule, so that a crash or a
// power cut loses at most the last moments. A change is written once the delay has passed since
// the first unwritten one, so that steady typing is still written every delay. The schedule is
// copied where it lives, which costs little even for a long list; the file is composed and
// written on a thread of its own, one write at a time. Once nothing is unsaved the file goes,
// and a schedule without items or memo has nothing worth a file.
class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultDelay{2000};

    // programFolder is where the lists opened by a bare name lie, so that a file left behind is
    // offered back only to a copy that saves them there.
    RecoveryWriter(ScheduleList &schedule, const QString &programFolder, QObject *parent = nullptr,
                   std::chrono::milliseconds delay = defaultDelay);
    ~RecoveryWriter() override;

    // What the list's file held when the list last read or wrote it, written beside the list.
    using FingerprintSource = std::function<std::optional<FileFingerprint>()>;
    void setFingerprintSource(FingerprintSource source) { m_fingerprint = std::move(source); }

    // A recovery file left by an earlier run, whose list the schedule now holds, becomes this
    // copy's file.
    void adopt(std::unique_ptr<RecoverySlot> left);
    // The program ends: a write under way is waited for; the file then goes, or, with
    // keepUnsaved and something unsaved, holds the schedule as it is now, for the next start.
    // Only the first call counts.
    void finish(bool keepUnsaved);

    // Should the process end by exit() from anywhere but the end of main (the toolkit does so
    // when the display connection is lost), this writer keeps the unsaved list as a termination
    // signal would. Holds for as long as the writer lives.
    void keepAtExit();

signals:
    // No recovery file can be kept (the state folder cannot be written): said once a run, with
    // the system's reason.
    void unavailable(const QString &reason);

private:
    void scheduleChanged();
    void writeSoon();
    void startWrite();
    void writeDone(const WorkResult<QString> &written);
    void dropJob();
    void jobEnded(const WorkResult<QString> &written);
    void removeFile();
    bool haveSlot();
    bool worthKeeping() const;
    void failed(const QString &reason);
    RecoveryFile::Contents contents() const;

    ScheduleList &m_schedule;
    QString m_programFolder;
    FingerprintSource m_fingerprint;
    QTimer m_timer;
    std::unique_ptr<RecoverySlot> m_slot;
    // The reason a write failed, empty when it did not.
    BackgroundWork<QString> m_job{BackgroundWork<QString>::Priority::Low};
    // A change came while a write was under way.
    bool m_writeWanted = false;
    bool m_finished = false;
    bool m_failureTold = false;
    static RecoveryWriter *s_atExit;
};
