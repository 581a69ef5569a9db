#include "core/lists/CodePage932.h"

#include "core/work/BackgroundWork.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr const char *converterName = "Shift_JIS";
constexpr char16_t replacement = 0xFFFD;
// In the encoding table: a character the code page cannot hold.
constexpr quint16 unencodable = 0xFFFF;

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

// The converter follows the IBM table, which swaps three control codes against code page 932:
// byte 0x1A is U+001C there, 0x1C is U+007F and 0x7F is U+001A. Windows keeps all of ASCII.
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

struct DecodeTables
{
    std::array<char16_t, 256> single{};
    // Indexed by lead byte * 256 + second byte; U+FFFD where the pair is unassigned.
    std::unique_ptr<char16_t[]> pairs;
};

// Each sequence goes to the converter followed by a line feed, so that its characters can be
// told apart whatever the converter makes of a sequence it does not know.
QList<QStringView> convertEach(const QString &decoded)
{
    QList<QStringView> pieces;
    QStringView rest(decoded);
    for (qsizetype end = rest.indexOf(u'\n'); end >= 0; end = rest.indexOf(u'\n')) {
        pieces.append(rest.first(end));
        rest = rest.sliced(end + 1);
    }
    return pieces;
}

DecodeTables makeDecodeTables()
{
    DecodeTables tables;
    tables.single.fill(replacement);
    tables.pairs = std::make_unique<char16_t[]>(256 * 256);
    std::fill_n(tables.pairs.get(), 256 * 256, replacement);

    QByteArray input;
    QList<int> codes;
    for (int b = 0; b < 256; ++b) {
        if (!isSingleByte(uchar(b)) || b == '\n')
            continue;
        input.append(char(b)).append('\n');
        codes.append(b);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isLeadByte(uchar(lead)) || !isTrailByte(uchar(trail)))
                continue;
            input.append(char(lead)).append(char(trail)).append('\n');
            codes.append(lead << 8 | trail);
        }
    }
    QStringDecoder decoder(converterName, QStringConverter::Flag::Stateless);
    const QString decoded = decoder(input);
    const QList<QStringView> pieces = convertEach(decoded);
    for (qsizetype i = 0; i < codes.size() && i < pieces.size(); ++i) {
        const int code = codes.at(i);
        const QStringView piece = pieces.at(i);
        if (piece.size() != 1)
            continue;
        const char16_t c = piece.front().unicode();
        if (code < 0x100)
            tables.single[std::size_t(code)] = fromConverterControl(c);
        else if (c != 0x1A)
            tables.pairs[std::size_t(code)] = c;
    }
    tables.single[std::size_t('\n')] = u'\n';
    return tables;
}

const DecodeTables &decodeTables()
{
    static const DecodeTables tables = makeDecodeTables();
    return tables;
}

// Every character of the basic plane goes through the converter once, each followed by a line
// feed: the converter writes nothing at all for some it cannot hold. What it writes for a
// character is that character's code, unless it is the substitute, which reads back as nothing.
std::unique_ptr<quint16[]> makeEncodeTable()
{
    auto table = std::make_unique<quint16[]>(0x10000);
    std::fill_n(table.get(), 0x10000, unencodable);
    const DecodeTables &decoding = decodeTables();

    QString input;
    input.reserve(2 * 0x10000);
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            input.append(QChar(char16_t(c))).append(u'\n');
    }
    QStringEncoder encoder(converterName, QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder(input);
    QByteArrayView rest(encoded);
    for (qsizetype i = 0; i < input.size(); i += 2) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            break;
        const QByteArrayView piece = rest.first(end);
        rest = rest.sliced(end + 1);
        quint16 code;
        if (piece.size() == 1 && !isLeadByte(uchar(piece[0])))
            code = uchar(piece[0]);
        else if (piece.size() == 2 && isLeadByte(uchar(piece[0])) && isTrailByte(uchar(piece[1])))
            code = quint16(uchar(piece[0]) << 8 | uchar(piece[1]));
        else
            continue;
        const char16_t back = code < 0x100 ? decoding.single[code] : decoding.pairs[code];
        if (back != replacement)
            table[input.at(i).unicode()] = code;
    }
    // Windows keeps ASCII as it is.
    for (char16_t c = 0; c < 0x80; ++c)
        table[c] = c;
    for (char32_t c = 0; c < 0x10000; ++c) {
        const char16_t form = CodePage932::lookAlikeReplacement(char16_t(c));
        if (form != c)
            table[c] = table[form];
    }
    return table;
}

const quint16 *encodeTable()
{
    static const std::unique_ptr<quint16[]> table = makeEncodeTable();
    return table.get();
}

} // namespace

namespace CodePage932 {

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

void prepareInBackground(BackgroundWork<bool> &work)
{
    // The table is a function's static: a reading that comes first waits for it, not twice.
    work.start([] {
        decodeTables();
        return true;
    });
}

char16_t *decode(QByteArrayView bytes, char16_t *out)
{
    const Step step = decodePart(bytes, out);
    out = step.out;
    if (step.consumed < bytes.size())
        *out++ = replacement;
    return out;
}

Step decodePart(QByteArrayView bytes, char16_t *out)
{
    const DecodeTables &tables = decodeTables();
    const char16_t *const pairs = tables.pairs.get();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            *out++ = b;
            ++p;
            // Most of a list is often ASCII, and ASCII comes in runs: after an ASCII byte, eight
            // bytes at a time while none has its top bit set. Kanji after kanji skip the test.
            while (end - p >= 8) {
                quint64 word;
                std::memcpy(&word, p, 8);
                if (word & 0x8080808080808080ULL)
                    break;
                for (int k = 0; k < 8; ++k)
                    out[k] = p[k];
                out += 8;
                p += 8;
            }
        } else if (isLeadByte(b)) {
            if (end - p < 2)
                break;
            if (isTrailByte(p[1])) {
                *out++ = pairs[b << 8 | p[1]];
                p += 2;
            } else {
                *out++ = replacement;
                ++p;
            }
        } else {
            *out++ = tables.single[b];
            ++p;
        }
    }
    return {out, p - reinterpret_cast<const uchar *>(bytes.data())};
}

bool readsCleanly(QByteArrayView bytes)
{
    const DecodeTables &tables = decodeTables();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const uchar b = *p;
        if (isLeadByte(b)) {
            if (end - p < 2 || !isTrailByte(p[1]) || tables.pairs[b << 8 | p[1]] == replacement)
                return false;
            p += 2;
        } else {
            if (tables.single[b] == replacement)
                return false;
            ++p;
        }
    }
    return true;
}

EncodeStep encodeInto(QStringView text, char *target)
{
    const quint16 *const table = encodeTable();
    auto *out = reinterpret_cast<uchar *>(target);
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    for (const char16_t *c = begin; c != end; ++c) {
        const quint16 code = table[*c];
        if (code < 0x100) {
            *out++ = uchar(code);
        } else if (code != unencodable) {
            *out++ = uchar(code >> 8);
            *out++ = uchar(code);
        } else {
            return {reinterpret_cast<char *>(out), c - begin};
        }
    }
    return {reinterpret_cast<char *>(out), -1};
}

Encoded encode(QStringView text)
{
    Encoded result;
    // At most two bytes a character; what is not used is never touched.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    const EncodeStep step = encodeInto(text, bytes.data());
    if (step.badPosition >= 0) {
        result.badPosition = step.badPosition;
        return result;
    }
    bytes.truncate(step.out - bytes.data());
    result.bytes = std::move(bytes);
    return result;
}

} // namespace CodePage932
