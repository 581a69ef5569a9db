/*
 * Holds the timer dialog's list contents and selections, and turns them into a time prefix. Each
 * mode switch or 24-hour toggle refills the lists and resets both indices, so confirm can always
 * read the entries at m_hourIndex and m_minuteIndex. The selectors only move an index within the
 * current list. The clock-time lists are ordered so that an index follows from the hour or minute
 * itself, which fillClockHours and twelveHourIndex rely on.
 */
#include "core/timer/TimerSetting.h"

#include "core/common/Clock.h"
#include "core/timer/TimePrefix.h"

namespace {

QStringList numbers(int first, int last)
{
    QStringList entries;
    entries.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n));
    return entries;
}

const QString morning = QStringLiteral("午前");
const QString afternoon = QStringLiteral("午後");
const QString separator = QStringLiteral("----------");

} // namespace

TimerSetting::TimerSetting(const Clock &clock) : m_clock(clock)
{
    chooseDelay();
}

QString TimerSetting::hourLabel() const
{
    return m_mode == Mode::Delay ? QStringLiteral("時間") : QStringLiteral("時");
}

QString TimerSetting::minuteLabel() const
{
    return m_mode == Mode::Delay ? QStringLiteral("分後") : QStringLiteral("分");
}

void TimerSetting::chooseDelay()
{
    m_mode = Mode::Delay;
    m_hours = delayHourEntries();
    m_minutes = delayMinuteEntries();
    m_hourIndex = 0;
    m_minuteIndex = 0;
}

void TimerSetting::chooseClockTime()
{
    m_mode = Mode::ClockTime;
    const QTime time = now();
    fillClockHours(time);
    m_minutes = clockMinuteEntries();
    // The minute list runs 0 to 59 in order, so the current minute is its own index.
    m_minuteIndex = time.minute();
}

void TimerSetting::setTwentyFourHour(bool on)
{
    m_twentyFourHour = on;
    // The box is disabled in delay mode; its state only matters once clock time is chosen.
    if (m_mode != Mode::ClockTime)
        return;
    const QTime time = now();
    fillClockHours(time);
    // The minute list stays as it was; only its selection moves back to the current minute.
    m_minuteIndex = time.minute();
}

void TimerSetting::selectHour(int index)
{
    if (index < 0 || index >= m_hours.size())
        return;
    // Of all the lists, only the 12-hour separator starts with '-'; landing on it selects the
    // current hour instead.
    m_hourIndex = m_hours.at(index).startsWith(u'-') ? twelveHourIndex(now().hour()) : index;
}

void TimerSetting::selectMinute(int index)
{
    if (index >= 0 && index < m_minutes.size())
        m_minuteIndex = index;
}

TimerSetting::Result TimerSetting::confirm() const
{
    const QString hourEntry = m_hours.at(m_hourIndex);
    const int minute = m_minutes.at(m_minuteIndex).toInt();
    if (m_mode == Mode::Delay) {
        const int hours = hourEntry.toInt();
        // The last minute entry is "0", so 0 hours with it would name the minute already under
        // way.
        if (hours == 0 && minute == 0)
            return {{}, QStringLiteral("0分後は指定できません。")};
        const QTime at = afterDelay(now(), hours, minute);
        return {TimePrefix::hourMinute(at.hour(), at.minute()), {}};
    }
    // The selection never rests on the separator (selectHour moves it away), so every 12-hour
    // entry here names an hour.
    const int hour = m_twentyFourHour ? hourEntry.toInt()
                                      : hourOfTwelveHourEntry(hourEntry).value_or(now().hour());
    return {TimePrefix::hourMinute(hour, minute), {}};
}

QString TimerSetting::prefixedInput(const QString &prefix, const QString &input)
{
    return prefix + QChar(0x3000) + input;
}

QStringList TimerSetting::delayHourEntries()
{
    return numbers(0, 10);
}

QStringList TimerSetting::delayMinuteEntries()
{
    return {u"3"_qs, u"5"_qs, u"10"_qs, u"20"_qs, u"30"_qs, u"40"_qs, u"50"_qs, u"0"_qs};
}

QStringList TimerSetting::clockHourEntries(bool twentyFourHour)
{
    if (twentyFourHour)
        return numbers(0, 23);
    QStringList entries;
    // Two halves of twelve hours plus the separator: index 0 is "午前 12", index 12 is the
    // separator, and index 13 is "午後 12".
    entries.reserve(25);
    for (const QString &half : {morning, afternoon}) {
        if (half == afternoon)
            entries.append(separator);
        entries.append(half + u" 12"_qs);
        for (int n = 1; n <= 11; ++n)
            entries.append(half + u' ' + QString::number(n));
    }
    return entries;
}

QStringList TimerSetting::clockMinuteEntries()
{
    return numbers(0, 59);
}

int TimerSetting::twelveHourIndex(int hour)
{
    // From noon on, the separator shifts each hour one place down the list: hour 13 (午後 1) sits at
    // index 14.
    return hour < 12 ? hour : hour + 1;
}

std::optional<int> TimerSetting::hourOfTwelveHourEntry(const QString &entry)
{
    const QString half = entry.left(2);
    if (half != morning && half != afternoon)
        return std::nullopt;
    bool ok = false;
    const int n = entry.mid(2).trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 12)
        return std::nullopt;
    // Twelve stands for the start of its half: "午前 12" is 0 and "午後 12" is 12, while "午後 1" gives
    // 1 + 12 = 13.
    const int hour = n == 12 ? 0 : n;
    return half == morning ? hour : hour + 12;
}

QTime TimerSetting::afterDelay(QTime now, int hours, int minutes)
{
    // Seconds are dropped first, and QTime wraps past midnight: 23:50:40 with a 20-minute delay
    // gives 00:10.
    return QTime(now.hour(), now.minute()).addSecs((hours * 60 + minutes) * 60);
}

QTime TimerSetting::now() const
{
    return m_clock.now().time();
}

void TimerSetting::fillClockHours(QTime now)
{
    m_hours = clockHourEntries(m_twentyFourHour);
    m_hourIndex = m_twentyFourHour ? now.hour() : twelveHourIndex(now.hour());
}
