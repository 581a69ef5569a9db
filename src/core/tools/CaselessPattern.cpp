#include "core/tools/CaselessPattern.h"

#include <QHash>

#include <algorithm>

namespace {

using UnitBits = std::array<quint64, 0x10000 / 64>;

bool hasBit(const UnitBits &bits, char16_t c)
{
    return (bits[c >> 6] >> (c & 63)) & 1;
}
void setBit(UnitBits &bits, char16_t c)
{
    bits[c >> 6] |= quint64(1) << (c & 63);
}

// The characters of the basic plane whose lower-case form is more than one code unit, or not
// the one QChar::toLower gives, as QString::toLower makes them; taken once from QString itself.
// A bit for each code unit tells whether to look there at all.
struct LongLowerForms
{
    QHash<char16_t, QString> forms;
    UnitBits marked{};
    // The units that some other character lower-cases to, or into.
    UnitBits fromOthers{};

    bool has(char16_t c) const { return hasBit(marked, c); }
    // Found only where the text holds this very unit: kana, kanji, digits and most signs.
    bool standsForItselfAlone(char16_t c) const
    {
        return !QChar::isSurrogate(c) && !has(c) && !hasBit(fromOthers, c) &&
               QChar::toLower(c) == c;
    }
};

const LongLowerForms &longLowerForms()
{
    static const LongLowerForms table = [] {
        // Every character followed by U+0000, which lower-cases to itself, so that one call
        // gives them all apart.
        QString all;
        all.reserve(2 * 0x10000);
        for (char32_t c = 1; c < 0x10000; ++c) {
            if (!QChar::isSurrogate(c))
                all.append(QChar(char16_t(c))).append(QChar(u'\0'));
        }
        const QString lowered = all.toLower();
        LongLowerForms result;
        qsizetype at = 0;
        for (qsizetype i = 0; i < all.size(); i += 2) {
            const qsizetype end = lowered.indexOf(QChar(u'\0'), at);
            const QStringView form = QStringView(lowered).sliced(at, end - at);
            const char16_t c = all.at(i).unicode();
            if (form.size() != 1 || form.front().unicode() != QChar::toLower(c)) {
                result.forms.insert(c, form.toString());
                setBit(result.marked, c);
                for (const QChar unit : form)
                    setBit(result.fromOthers, unit.unicode());
            } else if (form.front().unicode() != c) {
                setBit(result.fromOthers, form.front().unicode());
            }
            at = end + 1;
        }
        return result;
    }();
    return table;
}

} // namespace

CaselessPattern::CaselessPattern(const QString &text) : m_lowered(text.toLower())
{
    if (m_lowered.isEmpty())
        return;
    const LongLowerForms &longForms = longLowerForms();
    const auto alone = [&longForms](QChar unit) {
        return longForms.standsForItselfAlone(unit.unicode());
    };
    m_exact = std::all_of(m_lowered.cbegin(), m_lowered.cend(), alone);
    // Kana, kanji and most signs: only the first unit itself can begin a match.
    m_onlyFirst = alone(m_lowered.front());
    if (m_exact || m_onlyFirst)
        return;
    const char16_t first = m_lowered.front().unicode();
    for (char32_t c = 0; c < 0x10000; ++c) {
        // A pair lower-cases to a pair: only a pattern that begins with a surrogate can begin in
        // one.
        if (QChar::isSurrogate(c) ? QChar::isSurrogate(first)
                                  : QChar::toLower(c) == first && !longForms.has(char16_t(c)))
            setBit(m_starts, char16_t(c));
    }
    // A match may begin at any unit of a longer form.
    for (auto form = longForms.forms.constBegin(); form != longForms.forms.constEnd(); ++form) {
        if (form->contains(QChar(first)))
            setBit(m_starts, form.key());
    }
}

CaselessPattern::Lowered CaselessPattern::lowerAt(QStringView text, qsizetype i)
{
    Lowered form;
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
        form.consumed = 2;
        if (QChar::requiresSurrogates(lower)) {
            form.units[0] = QChar::highSurrogate(lower);
            form.units[1] = QChar::lowSurrogate(lower);
            form.count = 2;
        } else {
            form.units[0] = char16_t(lower);
            form.count = 1;
        }
        return form;
    }
    if (QChar::isSurrogate(c)) {
        form.units[0] = c;
        form.count = 1;
        return form;
    }
    const LongLowerForms &longForms = longLowerForms();
    if (!longForms.has(c)) {
        form.units[0] = QChar::toLower(c);
        form.count = 1;
        return form;
    }
    const auto found = longForms.forms.constFind(c);
    form.count = int(std::min<qsizetype>(found->size(), 3));
    for (int k = 0; k < form.count; ++k)
        form.units[k] = found->at(k).unicode();
    return form;
}

bool CaselessPattern::matchesFrom(QStringView text, qsizetype i, int skip) const
{
    Lowered form = lowerAt(text, i);
    int unit = skip;
    for (const QChar wanted : m_lowered) {
        if (unit == form.count) {
            i += form.consumed;
            if (i >= text.size())
                return false;
            form = lowerAt(text, i);
            unit = 0;
        }
        if (form.units[unit] != wanted.unicode())
            return false;
        ++unit;
    }
    return true;
}

bool CaselessPattern::foundIn(QStringView text) const
{
    if (m_lowered.isEmpty())
        return true;
    // Each unit of the pattern then matches only itself: a plain search, many units at a time.
    if (m_exact)
        return text.indexOf(QStringView(m_lowered)) >= 0;
    const char16_t *const units = text.utf16();
    const qsizetype size = text.size();
    const char16_t first = m_lowered.front().unicode();
    for (qsizetype i = 0; i < size; ++i) {
        if (m_onlyFirst) {
            // Straight to the next place the first unit stands, many units at a time.
            i = text.indexOf(QChar(first), i);
            if (i < 0)
                return false;
        } else if (!mayStart(units[i])) {
            continue;
        }
        // The second half of a pair was lower-cased with its first half.
        if (QChar::isLowSurrogate(units[i]) && i > 0 && QChar::isHighSurrogate(units[i - 1]))
            continue;
        const Lowered form = lowerAt(text, i);
        for (int k = 0; k < form.count; ++k) {
            if (form.units[k] == first && matchesFrom(text, i, k))
                return true;
        }
    }
    return false;
}
