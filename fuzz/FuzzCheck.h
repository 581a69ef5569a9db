#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

inline void dump(const char *label, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", label, text.toUtf8().toPercentEncoding(" ").constData());
}

} // namespace FuzzCheck
