#include "TextFileCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr const char *codePage932 = "Shift_JIS";

// The converter behind "Shift_JIS" follows the IBM table, which swaps three control codes
// against code page 932: byte 0x1A is U+001C there, 0x1C is U+007F and 0x7F is U+001A. Windows
// keeps all of ASCII as it is, so the three are turned around on the way in and out.
char16_t toConverterControl(char16_t c)
{
    switch (c) {
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    case 0x7F:
        return 0x1A;
    default:
        return c;
    }
}

char16_t fromConverterControl(char16_t c)
{
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}

bool isSwappedControl(char16_t c)
{
    return c == 0x1A || c == 0x1C || c == 0x7F;
}

bool isLeadByte(uchar b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool isSingleByte(uchar b)
{
    return b < 0x80 || (b >= 0xA1 && b <= 0xDF);
}

struct Utf8Check
{
    bool valid = true;
    // A character of three or more bytes: every kana and kanji is one. Two-byte sequences alone
    // prove nothing, since pairs of half-width katakana in code page 932 form them just as well.
    bool hasLongCharacter = false;
};

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF, so that text the UTF-8
// decoder would have to repair is left to the code page 932 path.
Utf8Check checkUtf8(QByteArrayView bytes)
{
    Utf8Check check;
    const auto invalid = [] { return Utf8Check{false, false}; };
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uchar min2 = 0x80;
        uchar max2 = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                min2 = 0xA0;
            else if (b == 0xED)
                max2 = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                min2 = 0x90;
            else if (b == 0xF4)
                max2 = 0x8F;
        } else {
            return invalid();
        }
        if (n - i <= extra)
            return invalid();
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return invalid();
        for (int k = 2; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return invalid();
        }
        if (extra >= 2)
            check.hasLongCharacter = true;
        i += extra + 1;
    }
    return check;
}

// Only byte runs that are well formed reach the converter: on its own it reports a stray byte as
// U+001A, a control code a later save would write back silently, and drops a lead byte at the
// very end. A broken byte becomes U+FFFD here instead, which a save then refuses visibly.
QString decodeCodePage932(QByteArrayView bytes)
{
    QStringDecoder decoder(codePage932, QStringConverter::Flag::Stateless);
    // The converter asks for room in proportion to each run it gets, at least one character per
    // byte, and the output never exceeds one character per byte; so room for the whole input
    // leaves room for every later run.
    QString text(decoder.requiredSpace(bytes.size()) + 1, Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < n) {
        const uchar b = p[i];
        if (isSingleByte(b)) {
            ++i;
        } else if (isLeadByte(b) && i + 1 < n && isTrailByte(p[i + 1])) {
            i += 2;
        } else {
            out = decoder.appendToBuffer(out, bytes.sliced(runStart, i - runStart));
            *out++ = QChar::ReplacementCharacter;
            ++i;
            runStart = i;
        }
    }
    out = decoder.appendToBuffer(out, bytes.sliced(runStart, n - runStart));
    text.truncate(out - begin);
    text.squeeze();
    for (QChar &c : text) {
        if (isSwappedControl(c.unicode()))
            c = QChar(fromConverterControl(c.unicode()));
    }
    return text;
}

// How every list writer ends a list: an empty line last, or one before the memo marker.
bool shapedAsWrittenList(QByteArrayView bytes)
{
    return bytes.endsWith("\r\n\r\n") || bytes.indexOf(QByteArrayView("\r\n\r\n/memo\r\n")) >= 0;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    TextFileCodec::forEachLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

char16_t lookAlikeReplacement(char16_t c)
{
    switch (c) {
    case 0x301C: // WAVE DASH
        return 0xFF5E;
    case 0x2212: // MINUS SIGN
        return 0xFF0D;
    case 0x2016: // DOUBLE VERTICAL LINE
        return 0x2225;
    case 0x00A2: // CENT SIGN
        return 0xFFE0;
    case 0x00A3: // POUND SIGN
        return 0xFFE1;
    case 0x00AC: // NOT SIGN
        return 0xFFE2;
    case 0x2014: // EM DASH
        return 0x2015;
    case 0x00A5: // YEN SIGN, what many input methods give for the yen key
        return 0xFFE5;
    case 0x203E: // OVERLINE
        return 0xFFE3;
    default:
        return c;
    }
}

bool encodes(QStringView text)
{
    // A fresh encoder every time: once it has met a character it cannot hold, it keeps saying
    // so, even after resetState().
    QStringEncoder encoder(codePage932, QStringConverter::Flag::Stateless);
    const QByteArray ignored = encoder(text);
    return !encoder.hasError();
}

qsizetype codePointLength(QStringView text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return 2;
    return 1;
}

// Narrows down a text that does not encode to its first culprit. Each round tries a few dozen
// pieces in order and descends into the first that fails, so the work stays linear.
qsizetype firstUnencodable(QStringView text)
{
    qsizetype offset = 0;
    QStringView failing = text;
    while (failing.size() > codePointLength(failing, 0)) {
        const qsizetype pieceSize = std::max<qsizetype>(1, failing.size() / 64);
        bool narrowed = false;
        for (qsizetype begin = 0; begin < failing.size() && !narrowed;) {
            // No character outside the basic plane encodes, so a pair cut in two still fails
            // first at its high half, which is where the pair starts.
            const qsizetype end = std::min(failing.size(), begin + pieceSize);
            const QStringView piece = failing.sliced(begin, end - begin);
            if (!encodes(piece)) {
                offset += begin;
                failing = piece;
                narrowed = true;
            }
            begin = end;
        }
        if (!narrowed)
            break;
    }
    return offset;
}

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (codePointLength(text, i) == 2)
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return text.at(i).unicode();
}

} // namespace

namespace TextFileCodec {

QString decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(view.sliced(3));
    const Utf8Check utf8 = checkUtf8(view);
    if (!utf8.valid || !utf8.hasLongCharacter)
        return decodeCodePage932(view);
    // Some code page 932 texts are valid UTF-8 too (a kanji whose second byte lies in 0x80 to
    // 0xBF, then a half-width katakana, reads as one UTF-8 kanji). Every list this program
    // writes ends with an empty CR LF line or has one before "/memo", which an editor's UTF-8
    // file rarely does; in that shape, bytes that code page 932 reads cleanly are taken as the
    // program's own.
    if (shapedAsWrittenList(view)) {
        QString text = decodeCodePage932(view);
        if (!text.contains(QChar::ReplacementCharacter))
            return text;
    }
    return QString::fromUtf8(view);
}

QStringList decodeLines(const QByteArray &bytes)
{
    return splitLines(decode(bytes));
}

QString mapLookAlikes(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = QChar(lookAlikeReplacement(c.unicode()));
    return result;
}

EncodeResult encode(const QString &text)
{
    // Most texts hold nothing to map: they go to the converter as they are, uncopied.
    const auto needsMapping = [](QChar c) {
        const char16_t u = c.unicode();
        return isSwappedControl(u) || lookAlikeReplacement(u) != u;
    };
    QString forConverter = text;
    if (std::any_of(text.cbegin(), text.cend(), needsMapping)) {
        for (QChar &c : forConverter)
            c = QChar(toConverterControl(lookAlikeReplacement(c.unicode())));
    }

    EncodeResult result;
    QStringEncoder encoder(codePage932, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder(forConverter);
    if (!encoder.hasError()) {
        result.bytes = std::move(bytes);
        result.ok = true;
        return result;
    }
    // The converter has already put its substitute in the bytes; they must never be used.
    result.badPosition = firstUnencodable(forConverter);
    result.badCharacter = codePointAt(mapLookAlikes(text), result.badPosition);
    return result;
}

} // namespace TextFileCodec
