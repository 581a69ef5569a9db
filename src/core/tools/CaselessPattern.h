#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A text to look for in others without regard to letter case: found exactly where
// QString::toLower of both would find it, characters that lower-case to two (such as U+0130)
// and pairs of surrogates included, but read where the text lies, lower-casing nothing into a
// string of its own. A search through a million items then allocates nothing per item.
//
// A lone surrogate stands for itself: the lower-casing of a whole string turns one into U+FFFD
// only when a character before it changed, which no typed or read item can hold anyway.
class CaselessPattern
{
public:
    explicit CaselessPattern(const QString &text);

    bool foundIn(QStringView text) const;

private:
    // The lower-case form of the character (or surrogate pair) at i: its code units, and how many
    // code units of text it takes.
    struct Lowered
    {
        char16_t units[3] = {};
        int count = 0;
        int consumed = 1;
    };
    static Lowered lowerAt(QStringView text, qsizetype i);
    bool matchesFrom(QStringView text, qsizetype i, int skip) const;
    bool mayStart(char16_t c) const { return (m_starts[c >> 6] >> (c & 63)) & 1; }

    QString m_lowered;
    // No other character lower-cases to any unit of the pattern: found where the text holds it.
    bool m_exact = false;
    // Only the pattern's first unit itself can begin a match.
    bool m_onlyFirst = false;
    // Bit c, unless only the first unit begins a match: the lower-case form of code unit c holds
    // the pattern's first unit, so a match may begin there; every other unit is passed over with
    // one look at this table.
    std::array<quint64, 0x10000 / 64> m_starts{};
};
