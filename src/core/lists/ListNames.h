#pragma once

#include <QDate>
#include <QString>

// File names of the date-named lists and the default list.
namespace ListNames {
// "{Y}年{M}月{D}日.txt"
QString kanjiForm(const QDate &date);
// "{Y}-{M}-{D}.txt"
QString dashForm(const QDate &date);
} // namespace ListNames
