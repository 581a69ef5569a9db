/*
 * Holds the table of exclusive menu groups, in the order of their digits in the option string, and
 * converts between that string and a selection of one index per group.
 */
#include "core/settings/OptionString.h"

#include "core/menu/MenuName.h"

namespace OptionString {

const std::array<Group, groupCount> &groups()
{
    // Table order is string position; the last number is the default index, so assistlv starts at
    // its middle entry and kmsg at its second.
    static const std::array<Group, groupCount> table = {{
        {MenuName::thouhou, {MenuName::daiarogu, MenuName::kdaiarogu}, 0},
        {MenuName::tuutigo, {MenuName::tzumihuka, MenuName::tyosakujyo, MenuName::tjisakujyo}, 0},
        {MenuName::cchange,
         {MenuName::ccnormal, MenuName::ccmechanical, MenuName::ccchalkboard, MenuName::ccpeach,
          MenuName::ccsky, MenuName::ccseasons},
         0},
        {MenuName::assistlv, {MenuName::alhigh, MenuName::almiddle, MenuName::allow}, 1},
        {MenuName::kchoho, {MenuName::kchoho1, MenuName::kchoho2}, 0},
        {MenuName::kmsg,
         {MenuName::kmsg1, MenuName::kmsg2, MenuName::kmsg3, MenuName::kmsg4, MenuName::kmsg5},
         1},
        {MenuName::transmissivity, {MenuName::trm0, MenuName::trm25, MenuName::trm50}, 0},
    }};
    return table;
}

Selection unpack(const QString &text)
{
    Selection selection{};
    for (int p = 0; p < groupCount; ++p) {
        const Group &group = groups()[std::size_t(p)];
        int index = group.defaultIndex;
        if (p < text.size()) {
            // Digit 1 is index 0: a "3" at position 2 selects the third colour scheme.
            const int digit = text.at(p).unicode() - '1';
            // A digit past the group's entries, such as '7' for the six colour schemes, gives the
            // default.
            if (digit >= 0 && digit < group.entries.size())
                index = digit;
        }
        selection[std::size_t(p)] = index;
    }
    return selection;
}

QString pack(const Selection &selection)
{
    QString text;
    for (int p = 0; p < groupCount; ++p) {
        const int index = selection[std::size_t(p)];
        // A group at -1 is skipped, so the string is shorter than groupCount and the digits after
        // it move one position earlier.
        if (index >= 0)
            text.append(QChar(u'1' + index));
    }
    return text;
}

} // namespace OptionString
