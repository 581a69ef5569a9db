#include "core/recovery/RecoveryWriter.h"

#include "core/recovery/RecoveryFile.h"
#include "core/recovery/RecoverySlot.h"
#include "core/schedule/ScheduleList.h"

#include <cstdlib>

RecoveryWriter::RecoveryWriter(ScheduleList &schedule, const QString &programFolder,
                               QObject *parent, std::chrono::milliseconds delay)
    : QObject(parent), m_schedule(schedule), m_programFolder(programFolder)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::startWrite);
    connect(&schedule, &ScheduleList::changed, this, &RecoveryWriter::scheduleChanged);
    connect(&schedule, &ScheduleList::identityChanged, this, &RecoveryWriter::scheduleChanged);
    connect(&schedule, &ScheduleList::saved, this, &RecoveryWriter::scheduleChanged);
}

RecoveryWriter *RecoveryWriter::s_atExit = nullptr;

RecoveryWriter::~RecoveryWriter()
{
    if (s_atExit == this)
        s_atExit = nullptr;
}

bool RecoveryWriter::haveSlot()
{
    if (m_slot)
        return true;
    RecoverySlot::Claim claimed = RecoverySlot::claim();
    m_slot = std::move(claimed.slot);
    if (!m_slot)
        failed(claimed.reason);
    return m_slot != nullptr;
}

void RecoveryWriter::failed(const QString &reason)
{
    if (!std::exchange(m_failureTold, true))
        emit unavailable(reason);
}

bool RecoveryWriter::worthKeeping() const
{
    return m_schedule.isModified() && !(m_schedule.isBlank() && m_schedule.memo().isEmpty());
}

RecoveryFile::Contents RecoveryWriter::contents() const
{
    return {m_schedule.snapshot(), m_programFolder, m_fingerprint ? m_fingerprint() : std::nullopt};
}

void RecoveryWriter::scheduleChanged()
{
    if (m_finished)
        return;
    if (!worthKeeping()) {
        m_timer.stop();
        m_writeWanted = false;
        removeFile();
        return;
    }
    writeSoon();
}

void RecoveryWriter::writeSoon()
{
    if (m_job.isBusy())
        m_writeWanted = true;
    else if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryWriter::startWrite()
{
    if (m_finished || !worthKeeping())
        return;
    // While a dialog has moved the active item among the pending ones, the list is not as the
    // user knows it; it is written once the item is back.
    if (m_schedule.activeIsParked()) {
        m_timer.start();
        return;
    }
    if (!haveSlot())
        return;
    auto written = std::make_shared<const RecoveryFile::Contents>(contents());
    m_job.start(
        [written, path = m_slot->filePath()] {
            const FileResult<> outcome = RecoveryFile::write(path, *written);
            return outcome.ok() ? QString() : outcome.reason();
        },
        this, [this](const WorkResult<QString> &written) { writeDone(written); });
}

void RecoveryWriter::dropJob()
{
    if (const std::optional<WorkResult<QString>> written = m_job.wait())
        jobEnded(*written);
}

void RecoveryWriter::jobEnded(const WorkResult<QString> &written)
{
    if (!written.ok())
        failed(written.reason());
    else if (!written.value().isEmpty())
        failed(written.value());
}

void RecoveryWriter::writeDone(const WorkResult<QString> &written)
{
    jobEnded(written);
    if (m_finished)
        return;
    // Saved while the file was being written: what it holds is on disk as a list now.
    if (!worthKeeping())
        removeFile();
    else if (std::exchange(m_writeWanted, false))
        m_timer.start();
}

void RecoveryWriter::removeFile()
{
    if (m_job.hasEnded())
        dropJob();
    // A write under way would bring the file back: writeDone takes it away then.
    if (m_job.isBusy() || !m_slot)
        return;
    m_slot->removeFile();
}

void RecoveryWriter::adopt(std::unique_ptr<RecoverySlot> left)
{
    if (!haveSlot() || m_slot->takeOver(*left))
        return;
    // The earlier file goes only once this copy's own holds the list.
    if (RecoveryFile::write(m_slot->filePath(), contents()).ok())
        left->removeFile();
}

void RecoveryWriter::keepAtExit()
{
    static const bool registered = std::atexit([] {
                                       if (s_atExit)
                                           s_atExit->finish(true);
                                   }) == 0;
    if (registered)
        s_atExit = this;
}

void RecoveryWriter::finish(bool keepUnsaved)
{
    if (std::exchange(m_finished, true))
        return;
    m_timer.stop();
    dropJob();
    if (keepUnsaved && worthKeeping()) {
        if (haveSlot())
            RecoveryFile::write(m_slot->filePath(), contents());
    } else if (m_slot) {
        m_slot->removeFile();
    }
    // The lock goes with the slot: a file kept is now one of a copy that has ended.
    m_slot.reset();
}
