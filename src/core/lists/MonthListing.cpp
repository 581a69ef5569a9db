/*
 * Builds the month view by walking every day of the month once, asking hasList about each date and
 * counting the days that have a list. A day's line is kept when it has a list or when all days are
 * shown. When week lines apply, a separator follows the day that ends a week. countLabel turns the
 * count into text, and leadingNumber reads a day number back out of a line.
 */
#include "core/lists/MonthListing.h"

namespace {

QString weekdayCharacter(const QDate &date)
{
    // QDate counts Monday as 1 and Sunday as 7.
    static const QString names = QStringLiteral("月火水木金土日");
    // dayOfWeek() runs from 1 to 7, so subtracting 1 picks one of the seven characters; an invalid
    // date would give index -1.
    return names.at(date.dayOfWeek() - 1);
}

bool endsWeek(const QDate &date, MonthListing::WeekStart start)
{
    // With a Monday start a week ends on Sunday, otherwise on Saturday.
    return start == MonthListing::WeekStart::Monday ? date.dayOfWeek() == Qt::Sunday
                                                    : date.dayOfWeek() == Qt::Saturday;
}

} // namespace

MonthListing MonthListing::build(int year, int month, const QDate &today, const ListExists &hasList,
                                 const Options &options)
{
    MonthListing listing;
    const QDate first(year, month, 1);
    // An impossible month such as 13 gives no lines and a count of 0.
    if (!first.isValid())
        return listing;
    // The dialog takes week lines away while only days with a list are shown: separators
    // between scattered days would mark no week.
    const bool weekLines = options.weekLines && !options.onlyDaysWithList;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(year, month, day);
        // The count takes in every day with a list, shown or not; with onlyDaysWithList it equals
        // the number of lines.
        const bool exists = hasList(date);
        if (exists)
            ++listing.m_daysWithList;
        QString status = exists ? QStringLiteral("リストが存在します。") : QStringLiteral("---");
        if (date == today)
            status.prepend(QStringLiteral("【TODAY】"));
        if (exists || !options.onlyDaysWithList)
            listing.m_lines.append(
                QStringLiteral("%1日(%2)：%3").arg(day).arg(weekdayCharacter(date), status));
        // For example, with a Monday start and the 7th a Sunday, the separator goes right after
        // the line for the 7th.
        if (weekLines && endsWeek(date, options.weekStart))
            listing.m_lines.append(separatorLine());
    }
    return listing;
}

QString MonthListing::countLabel(int daysWithList)
{
    if (daysWithList == 0)
        return QStringLiteral("EMPTY");
    if (daysWithList == 1)
        return QStringLiteral("1 List");
    return QStringLiteral("%1 Lists").arg(daysWithList);
}

int MonthListing::leadingNumber(const QString &text)
{
    int digits = 0;
    while (digits < text.size() && text.at(digits) >= u'0' && text.at(digits) <= u'9')
        ++digits;
    // Only digits at the very start count: "13日…" gives 13, while an empty text or one beginning
    // with any other character gives 0.
    return digits == 0 ? 0 : text.left(digits).toInt();
}
