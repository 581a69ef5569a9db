#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Today's events from the user's "date-data.txt": one event a line, a date and a tab in front.
namespace TodaysEvents {

inline QString fileName()
{
    return QStringLiteral("date-data.txt");
}
inline QString boxTitle()
{
    return QStringLiteral("今日のイベント通知");
}
constexpr int eventsPerBox = 5;

// Today's six line beginnings, tab included, in the order they are tried: "{Y}/{M}/{D}",
// "{M}/{D}", "{Y}年{M}月{D}日", "{M}月{D}日", "{D}日", "{D}".
QStringList dateForms(const QDate &today);

// The event text of a line for today, or a null string when the line is not about today. An
// empty event is still an event and comes back as an empty, non-null string.
QString eventOf(const QString &line, const QStringList &forms);

// The texts of the event boxes, in file order: five events to a box, the rest in a last one,
// none when no line is about today. Each box begins "【{Y}年{M}月{D}日】今日は何の日？" and CR LF,
// and every event ends in CR LF.
QStringList boxes(const QStringList &lines, const QDate &today);

// The same for a file. Only a regular file counts (links are followed); a file that is missing or
// cannot be read to its end gives no boxes.
QStringList readBoxes(const QString &path, const QDate &today);

} // namespace TodaysEvents
