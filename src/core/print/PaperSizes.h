#pragma once

#include <QList>
#include <QString>

#include <optional>

// The paper sizes offered for printing, by the Windows printer interface's paper codes; B4 and B5
// are the Japanese (JIS) sizes.
namespace PaperSizes {

struct Paper
{
    // Windows paper code: 8 A3, 9 A4, 11 A5, 12 B4, 13 B5.
    int code = 0;
    // The text of the paper size list: "A3", "A4", "A5", "B4", "B5".
    QString name;
    // Portrait.
    double widthMm = 0;
    double heightMm = 0;
};

// In the order of the paper size list.
const QList<Paper> &all();

// nullopt outside the list.
std::optional<Paper> forIndex(int index);
std::optional<Paper> forCode(int code);

} // namespace PaperSizes
