/*
 * Packs one choice per option group into a string of digits, one character per group in table
 * order, with '1' for the first entry. unpack checks each character against its group's entry
 * count, and pack writes the indices back as digits.
 */
#include "OptionString.h"

namespace OptionString {

const std::array<Group, groupCount> &groups()
{
    // Each row holds the group's name, its entries in digit order, and the index taken when the
    // string has no valid digit for that group.
    static const std::array<Group, groupCount> table = {{
        {QStringLiteral("thouhou"), {QStringLiteral("daiarogu"), QStringLiteral("kdaiarogu")}, 0},
        {QStringLiteral("tuutigo"),
         {QStringLiteral("tzumihuka"), QStringLiteral("tyosakujyo"), QStringLiteral("tjisakujyo")},
         0},
        {QStringLiteral("cchange"),
         {QStringLiteral("ccnormal"), QStringLiteral("ccmechanical"),
          QStringLiteral("ccchalkboard"), QStringLiteral("ccpeach"), QStringLiteral("ccsky"),
          QStringLiteral("ccseasons")},
         0},
        {QStringLiteral("assistlv"),
         {QStringLiteral("alhigh"), QStringLiteral("almiddle"), QStringLiteral("allow")},
         1},
        {QStringLiteral("kchoho"), {QStringLiteral("kchoho1"), QStringLiteral("kchoho2")}, 0},
        {QStringLiteral("kmsg"),
         {QStringLiteral("kmsg1"), QStringLiteral("kmsg2"), QStringLiteral("kmsg3"),
          QStringLiteral("kmsg4"), QStringLiteral("kmsg5")},
         1},
        {QStringLiteral("transmissivity"),
         {QStringLiteral("trm0"), QStringLiteral("trm25"), QStringLiteral("trm50")},
         0},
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
            // A missing, non-digit or too large character leaves the group's default. "21" gives
            // thouhou index 1 and tuutigo index 0. "3" gives thouhou its default 0, since that
            // group has two entries. Every later group takes its default, such as 1 for assistlv.
            const int digit = text.at(p).unicode() - '1';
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
        if (index >= 0)
            text.append(QChar(u'1' + index));
    }
    return text;
}

} // namespace OptionString
