/*
 * Maps a stored choice digit to a Kind and builds the status-bar text for that kind from the
 * moment passed in. compose dispatches on the kind: an absent kind and ListStep give nothing, and
 * Nothing gives an empty string.
 */
#include "core/texts/StartupMessage.h"

namespace StartupMessage {

std::optional<Kind> kindForDigit(int digit)
{
    // This relies on the enumerators running 1 to 5 without gaps: 0 or 6 gives nothing, and 3
    // gives DateAndTime.
    if (digit < int(Kind::Nothing) || digit > int(Kind::ListStep))
        return std::nullopt;
    return Kind(digit);
}

QString weekdayName(const QDate &date)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday.
    static const QString names[] = {
        QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"), QStringLiteral("木"),
        QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("日"),
    };
    return names[date.dayOfWeek() - 1];
}

QString greeting(const QDateTime &now)
{
    const QDate today = now.date();
    const int hour = now.time().hour();
    // Hours 3 to 10 give the date and weekday, 11 to 17 give the clock time, and 18 to 23 give
    // tomorrow's date. Hours 0 to 2 fall through to the last line.
    if (hour >= 3 && hour <= 10)
        return QStringLiteral("おはようございます。%1日/%2曜日です。")
            .arg(today.day())
            .arg(weekdayName(today));
    if (hour >= 11 && hour <= 17)
        return QStringLiteral("こんにちは。%1時%2分です。").arg(hour).arg(now.time().minute());
    if (hour >= 18)
        return QStringLiteral("こんばんは。明日は%1日/%2曜日です。")
            .arg(today.addDays(1).day())
            .arg(weekdayName(today.addDays(1)));
    return QStringLiteral("こんばんは。日付が%1日に変わりました。").arg(today.day());
}

QString dateAndTime(const QDateTime &now)
{
    const QDate today = now.date();
    return QStringLiteral("現在は%1月%2日/%3曜日%4時%5分です。")
        .arg(today.month())
        .arg(today.day())
        .arg(weekdayName(today))
        .arg(now.time().hour())
        .arg(now.time().minute());
}

int hoursLeftInYear(const QDateTime &now)
{
    const QDate today = now.date();
    // Example: 31 December at 22:40 is 1 day from New Year. (1 - 1) * 24 + (24 - 22) - 1 gives 1:
    // of the boundaries 23:00 and midnight, one less.
    const qint64 daysToNewYear = today.daysTo(QDate(today.year() + 1, 1, 1));
    // From the start of the current hour to midnight are (days - 1) * 24 + (24 - hour) hours.
    return int((daysToNewYear - 1) * 24 + (24 - now.time().hour()) - 1);
}

QString hoursLeftText(const QDateTime &now)
{
    return QStringLiteral("今年は残り%1時間です。").arg(hoursLeftInYear(now));
}

std::optional<QString> compose(std::optional<Kind> kind, const QDateTime &now)
{
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case Kind::Nothing:
        return QString();
    case Kind::ByHour:
        return greeting(now);
    case Kind::DateAndTime:
        return dateAndTime(now);
    case Kind::HoursLeftInYear:
        return hoursLeftText(now);
    case Kind::ListStep:
        return std::nullopt;
    }
    // Reached only for a Kind holding a value outside the enumerators.
    return std::nullopt;
}

} // namespace StartupMessage
