#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The packed option string "tsettei": one digit per exclusive group of menu entries.
namespace OptionString {

struct Group
{
    QString parent;      // submenu that holds the group
    QStringList entries; // digit 1 selects entries[0]
    int defaultIndex;    // selected when the position is absent or unreadable
};

constexpr int groupCount = 7;
using Selection = std::array<int, groupCount>; // index into entries, -1 for none checked

const std::array<Group, groupCount> &groups();

// A position beyond the end of the text, or holding anything but one of its group's digits,
// selects the group's default, so that later positions never shift.
Selection unpack(const QString &text);
// A group without a selection contributes no character.
QString pack(const Selection &selection);

} // namespace OptionString
