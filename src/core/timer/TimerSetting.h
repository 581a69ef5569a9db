#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

class Clock;

// The state and rules of the timer setting dialog (Form6) without its widgets: which entries the
// two lists hold in each mode, which ones are selected, and the time prefix that 設定 writes. The
// dialog forwards each click here and shows what comes back; every opening starts afresh.
class TimerSetting
{
public:
    enum class Mode
    {
        Delay,
        ClockTime
    }; // Option1, Option2

    struct Result
    {
        QString prefix; // "{H}時{M}分" when accepted
        QString error;  // for the dialog's status bar when refused
        bool ok() const { return error.isEmpty(); }
    };

    // Delay mode with 0 hours and 3 minutes; the 24-hour box unchecked.
    explicit TimerSetting(const Clock &clock);

    Mode mode() const { return m_mode; }
    bool twentyFourHour() const { return m_twentyFourHour; }
    // Check1 can be used only in clock-time mode.
    bool twentyFourHourEnabled() const { return m_mode == Mode::ClockTime; }
    QString hourLabel() const;   // Label1
    QString minuteLabel() const; // Label2
    const QStringList &hourEntries() const { return m_hours; }
    const QStringList &minuteEntries() const { return m_minutes; }
    int hourIndex() const { return m_hourIndex; }
    int minuteIndex() const { return m_minuteIndex; }

    // Option1 Click: lists for a delay, first entries selected.
    void chooseDelay();
    // Option2 Click: lists for a clock time, the current hour and minute selected.
    void chooseClockTime();
    // Check1 Click with its new check state; the hour list follows the notation, both lists move
    // to the current time.
    void setTwentyFourHour(bool on);
    // Combo1 Click; the separator of the 12-hour list sends the selection to the current hour.
    void selectHour(int index);
    // Combo2 Click.
    void selectMinute(int index);

    // 設定 (Command1): the prefix for the current selections, or the refusal of a zero delay.
    Result confirm() const;

    // What 設定 puts into the input box: the prefix, one ideographic space, then the input text
    // unchanged, even when empty or already timed.
    static QString prefixedInput(const QString &prefix, const QString &input);

    // --- the list contents and the rules behind them
    static QStringList delayHourEntries();   // "0" … "10"
    static QStringList delayMinuteEntries(); // "3", "5", "10", "20", "30", "40", "50", "0"
    static QStringList clockHourEntries(bool twentyFourHour);
    static QStringList clockMinuteEntries(); // "0" … "59"
    // Index of an hour (0 to 23) in the 12-hour list, which has a separator at index 12.
    static int twelveHourIndex(int hour);
    // The hour (0 to 23) a 12-hour entry names; nothing for the separator.
    static std::optional<int> hourOfTwelveHourEntry(const QString &entry);
    // The current time without its seconds plus the delay, as a time of day.
    static QTime afterDelay(QTime now, int hours, int minutes);

private:
    QTime now() const;
    void fillClockHours(QTime now);

    const Clock &m_clock;
    Mode m_mode = Mode::Delay;
    bool m_twentyFourHour = false;
    QStringList m_hours;
    QStringList m_minutes;
    int m_hourIndex = 0;
    int m_minuteIndex = 0;
};
