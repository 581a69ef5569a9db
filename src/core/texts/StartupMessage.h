#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The one-line message the status bar shows at start, by the user's choice; every text is built
// from the moment passed in.
namespace StartupMessage {

// The choices kmsg1 to kmsg5; the value is the digit they are stored under.
enum class Kind
{
    Nothing = 1,
    ByHour,
    DateAndTime,
    HoursLeftInYear,
    ListStep
};

// The kind stored under a digit; nothing for a digit outside 1 to 5.
std::optional<Kind> kindForDigit(int digit);

// "日" for Sunday ... "土" for Saturday.
QString weekdayName(const QDate &date);

// "おはようございます。…", "こんにちは。…" or "こんばんは。…" by the hour.
QString greeting(const QDateTime &now);
// "現在は{M}月{D}日/{W}曜日{h}時{m}分です。"
QString dateAndTime(const QDateTime &now);
// Clock-hour boundaries between now and the coming New Year's midnight, less one; counted on the
// calendar, so a shift of the clocks in between changes nothing.
int hoursLeftInYear(const QDateTime &now);
// "今年は残り{n}時間です。"
QString hoursLeftText(const QDateTime &now);

// The text to put in the status message, "" to clear it; nothing when the text that opening
// today's list left is to stay (the list-step choice, or no choice at all).
std::optional<QString> compose(std::optional<Kind> kind, const QDateTime &now);

} // namespace StartupMessage
