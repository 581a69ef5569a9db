/*
 * Turns a local date and time into the 年月日時分秒 stamp text and back. secondsSince measures whole
 * seconds from a stamp to a moment through parse, and leadingNumber reads the signed decimal an
 * elapsed text begins with.
 */
#include "core/schedule/DateStamp.h"

#include <QRegularExpression>

#include <algorithm>

namespace DateStamp {

// Numbers are not padded: month 3 and minute 7 appear as 3月 and 7分, and parse accepts them back in
// the same form.
QString compose(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return QStringLiteral("%1年%2月%3日%4時%5分%6秒")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

std::optional<QDateTime> parse(const QString &stamp)
{
    // At most nine digits per field keeps toInt within int; anything before the year or after 秒
    // fails the match.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{1,9})年(\\d{1,9})月(\\d{1,9})日(\\d{1,9})時(\\d{1,9})分(\\d{1,9})秒$"));
    const auto match = pattern.match(stamp);
    if (!match.hasMatch())
        return std::nullopt;
    int n[6];
    for (int i = 0; i < 6; ++i)
        n[i] = match.captured(i + 1).toInt();
    // Numbers that match but name no real moment, such as 2月30日 or 25時, make the date or time
    // invalid and give nothing.
    const QDate date(n[0], n[1], n[2]);
    const QTime time(n[3], n[4], n[5]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

qint64 secondsSince(const QString &stamp, const QDateTime &moment)
{
    const auto start = parse(stamp);
    if (!start)
        return 0;
    // A clock set back would make the period negative and eat into time already counted.
    return std::max<qint64>(0, start->secsTo(moment));
}

qint64 leadingNumber(const QString &text)
{
    qint64 value = 0;
    bool any = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        any = true;
        // The bound keeps value * 10 + 9 within qint64, so the loop stops and returns the digits
        // read so far.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // saturate rather than wrap on absurd input
        value = value * 10 + (c.unicode() - '0');
    }
    // A lone sign such as "-", or a text like "x5", reads no digit and gives 0.
    if (!any)
        return 0;
    return negative ? -value : value;
}

} // namespace DateStamp
