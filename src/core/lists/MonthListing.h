#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The list loader's month view: one line per day telling whether a date-named list exists for
// it, with optional week separators, and the number of days that have a list.
class MonthListing
{
public:
    enum class WeekStart
    {
        Monday,
        Sunday
    };

    struct Options
    {
        bool onlyDaysWithList = false;
        bool weekLines = true;
        WeekStart weekStart = WeekStart::Monday;
    };

    // Whether a list exists for the day, in either of its two file name forms.
    using ListExists = std::function<bool(const QDate &)>;

    static MonthListing build(int year, int month, const QDate &today, const ListExists &hasList,
                              const Options &options);

    static QString separatorLine() { return QStringLiteral("*************************"); }
    // "EMPTY", "1 List" or "{n} Lists".
    static QString countLabel(int daysWithList);
    // The number a line or a combo entry begins with ("13日(日)：---" gives 13); 0 when none.
    static int leadingNumber(const QString &line);

    QStringList lines() const { return m_lines; }
    int daysWithList() const { return m_daysWithList; }
    QString countLabel() const { return countLabel(m_daysWithList); }

private:
    QStringList m_lines;
    int m_daysWithList = 0;
};
