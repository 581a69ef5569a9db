#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that does not hold is a finding like a crash: libFuzzer keeps the input that
// broke it and the run fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace FuzzCheck {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut in two at its first NUL byte (the second part empty when there is none), for
// targets that read two files at once.
struct Halves
{
    QByteArray first;
    QByteArray second;
};
inline Halves halves(const QByteArray &input)
{
    const qsizetype cut = input.indexOf('\0');
    if (cut < 0)
        return {input, {}};
    return {input.left(cut), input.mid(cut + 1)};
}

// Every pair of bytes as one UTF-16 unit, lone surrogates included: text no file read can
// give, but a command line or a settings value can.
inline QString utf16(const QByteArray &input)
{
    QString text;
    text.reserve(input.size() / 2);
    for (qsizetype i = 0; i + 1 < input.size(); i += 2)
        text.append(QChar(char16_t(uchar(input[i]) | (uchar(input[i + 1]) << 8))));
    return text;
}

// Code page 932 bytes that are also valid UTF-8 holding a character of three or more bytes: the
// reader takes such a file for UTF-8, so a list whose text comes out this way does not read back
// as written (a kanji with a second byte of 0x80 to 0xBF followed by a half-width katakana, for
// one). Telling the two apart takes more than the bytes' validity; until the reader does, the
// round-trip properties leave these texts out.
inline bool readAsUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = utf8(bytes);
    if (utf8.hasError())
        return false;
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0xE0; });
}

inline void dump(const char *label, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", label, text.toUtf8().toPercentEncoding(" ").constData());
}

} // namespace FuzzCheck
