#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reads a fuzzer's bytes as a stream of small decisions. Past the end every read gives 0, so
// that any input is a complete program of steps.
class FuzzInput
{
public:
    explicit FuzzInput(const QByteArray &bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    uint8_t byte() { return atEnd() ? 0 : uint8_t(m_bytes[m_pos++]); }

    // 0 to count - 1; count must be positive.
    int below(int count) { return byte() % count; }

    bool flag() { return byte() & 1; }

    // A text of up to eleven pieces that reach the interesting cases of item texts: spaces of
    // both widths, tabs, time prefixes of both forms, the notified mark, letters whose lower-case
    // forms differ, the memo marker.
    QString text()
    {
        static const char16_t *const pieces[] = {
            u"a",      u"b", u"R", u"r",        u"ｒ",    u"Ｒ",   u" ", u"\t",
            u"\u3000", u"0", u"1", u"2",        u"3",     u"5",    u"9", u"時",
            u"分",     u":", u"t", u"(通知済)", u"/memo", u"会議", u"İ", u"ẞ",
        };
        constexpr int pieceCount = int(sizeof(pieces) / sizeof(pieces[0]));
        const int length = below(12);
        QString result;
        for (int i = 0; i < length; ++i)
            result += QString::fromUtf16(pieces[below(pieceCount)]);
        return result;
    }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};
