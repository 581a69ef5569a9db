#include "core/lists/TextFileCodec.h"

#include "core/lists/CodePage932.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// How every list writer ends a list: an empty line last, or one before the memo marker.
bool shapedAsWrittenList(QByteArrayView bytes)
{
    return bytes.endsWith("\r\n\r\n") || bytes.indexOf(QByteArrayView("\r\n\r\n/memo\r\n")) >= 0;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    TextFileCodec::forEachLine(text,
                               [&](QStringView line, bool) { lines.append(line.toString()); });
    return lines;
}

// The line of the text that position lies in, without its line end.
QString lineAround(QStringView text, qsizetype position)
{
    qsizetype begin = position;
    while (begin > 0 && text.at(begin - 1) != u'\n' && text.at(begin - 1) != u'\r')
        --begin;
    qsizetype end = position;
    while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
        ++end;
    return text.sliced(begin, end - begin).toString();
}

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return text.at(i).unicode();
}

enum class Encoding
{
    CodePage932,
    Utf8,
    Utf8AfterMark
};

Encoding encodingOf(QByteArrayView bytes, TextFileCodec::Rule rule)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8AfterMark;
    TextFileCodec::Utf8Scan utf8;
    utf8.feed(bytes);
    if (!utf8.wellFormed() || !utf8.hasLongCharacter)
        return Encoding::CodePage932;
    // Some code page 932 texts are valid UTF-8 too (a kanji whose second byte lies in 0x80 to
    // 0xBF, then a half-width katakana, reads as one UTF-8 kanji). Every list this program
    // writes ends with an empty CR LF line or has one before "/memo", which an editor's UTF-8
    // file rarely does; in that shape, bytes that code page 932 reads cleanly are taken as the
    // program's own.
    if (rule == TextFileCodec::Rule::ListShape && shapedAsWrittenList(bytes) &&
        CodePage932::readsCleanly(bytes))
        return Encoding::CodePage932;
    return Encoding::Utf8;
}

} // namespace

namespace TextFileCodec {

qsizetype decodedCapacity(QByteArrayView bytes)
{
    // Neither decoder gives more than one character per byte; the UTF-8 one asks for a little
    // room of its own.
    return std::max(bytes.size(), QStringDecoder(QStringDecoder::Utf8).requiredSpace(bytes.size()));
}

qsizetype decodeInto(QByteArrayView bytes, char16_t *out, Rule rule)
{
    switch (encodingOf(bytes, rule)) {
    case Encoding::CodePage932:
        return CodePage932::decode(bytes, out) - out;
    case Encoding::Utf8AfterMark:
        bytes = bytes.sliced(3);
        break;
    case Encoding::Utf8:
        break;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    return utf8.appendToBuffer(reinterpret_cast<QChar *>(out), bytes) -
           reinterpret_cast<QChar *>(out);
}

QString decode(const QByteArray &bytes, Rule rule)
{
    QString text(decodedCapacity(bytes), Qt::Uninitialized);
    text.truncate(decodeInto(bytes, reinterpret_cast<char16_t *>(text.data()), rule));
    text.squeeze();
    return text;
}

QStringList decodeLines(const QByteArray &bytes, Rule rule)
{
    return splitLines(decode(bytes, rule));
}

QString mapLookAlikes(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = QChar(CodePage932::lookAlikeReplacement(c.unicode()));
    return result;
}

EncodeResult encode(const QString &text)
{
    EncodeResult result;
    CodePage932::Encoded encoded = CodePage932::encode(text);
    if (encoded.badPosition < 0) {
        result.bytes = std::move(encoded.bytes);
        result.ok = true;
        return result;
    }
    // Look-alike characters always encode, so the culprit is in the text as it was given.
    result.badPosition = encoded.badPosition;
    result.badCharacter = codePointAt(text, result.badPosition);
    return result;
}

namespace {
// Large enough that a write costs little beside the encoding, small enough to stay out of the
// figures of a saved list's memory.
constexpr qsizetype streamBufferSize = 1 << 20;
} // namespace

EncodingStream::EncodingStream(Output output)
    : m_output(std::move(output)), m_buffer(streamBufferSize, Qt::Uninitialized)
{
}

bool EncodingStream::flush()
{
    if (m_used > 0 && !m_output(QByteArrayView(m_buffer.constData(), m_used))) {
        m_outputFailed = true;
        return false;
    }
    m_used = 0;
    return true;
}

bool EncodingStream::feed(QStringView piece)
{
    if (m_refused || m_outputFailed)
        return false;
    qsizetype done = 0;
    while (done < piece.size()) {
        // Two bytes at most for a character.
        qsizetype room = (m_buffer.size() - m_used) / 2;
        if (room == 0) {
            if (!flush())
                return false;
            room = m_buffer.size() / 2;
        }
        const QStringView part = piece.sliced(done, std::min(room, piece.size() - done));
        const CodePage932::EncodeStep step =
            CodePage932::encodeInto(part, m_buffer.data() + m_used);
        m_used = step.out - m_buffer.constData();
        if (step.badPosition >= 0) {
            // Look-alike characters always encode, so the culprit is in the text as it was given;
            // the piece holds its line whole.
            const qsizetype position = done + step.badPosition;
            m_refused = true;
            m_badCharacter = codePointAt(piece, position);
            m_badLine = lineAround(piece, position);
            return false;
        }
        done += part.size();
    }
    return true;
}

bool EncodingStream::finish()
{
    return !m_refused && !m_outputFailed && flush();
}

void Utf8Scan::feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!valid)
            return;
        const uchar b = uchar(c);
        if (m_needed > 0) {
            if (b < m_low || b > m_high) {
                valid = false;
                return;
            }
            m_low = 0x80;
            m_high = 0xBF;
            --m_needed;
        } else if (b >= 0x80) {
            if (b >= 0xC2 && b <= 0xDF) {
                m_needed = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_needed = 2;
                hasLongCharacter = true;
                if (b == 0xE0)
                    m_low = 0xA0;
                else if (b == 0xED)
                    m_high = 0x9F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_needed = 3;
                hasLongCharacter = true;
                if (b == 0xF0)
                    m_low = 0x90;
                else if (b == 0xF4)
                    m_high = 0x8F;
            } else {
                valid = false;
            }
        }
    }
}

CodePage932Stream::CodePage932Stream(char16_t *out) : m_out(out) {}

void CodePage932Stream::feed(QByteArrayView piece)
{
    if (piece.isEmpty())
        return;
    // The byte order mark may come in more than one piece.
    for (qsizetype i = 0; m_head.size() < 3 && i < piece.size(); ++i)
        m_head.append(piece[i]);
    m_utf8.feed(piece);
    if (m_carried >= 0) {
        // The lead byte that ended the last piece, and what follows it here.
        const char pair[2] = {char(m_carried), piece.front()};
        const CodePage932::Step step = CodePage932::decodePart(QByteArrayView(pair, 2), m_out);
        m_out = step.out;
        piece = piece.sliced(step.consumed - 1);
        m_carried = -1;
    }
    const CodePage932::Step step = CodePage932::decodePart(piece, m_out);
    m_out = step.out;
    if (step.consumed < piece.size())
        m_carried = uchar(piece.back());
}

char16_t *CodePage932Stream::finish()
{
    if (m_carried >= 0) {
        const char lead = char(m_carried);
        m_out = CodePage932::decode(QByteArrayView(&lead, 1), m_out);
        m_carried = -1;
    }
    return m_out;
}

bool CodePage932Stream::certain() const
{
    return m_head != "\xEF\xBB\xBF" && !(m_utf8.wellFormed() && m_utf8.hasLongCharacter);
}

bool CodePage932Stream::certainWith(const CodePage932Stream &later) const
{
    const bool wellFormed = m_utf8.wellFormed() && later.m_utf8.wellFormed();
    const bool hasLong = m_utf8.hasLongCharacter || later.m_utf8.hasLongCharacter;
    return m_head != "\xEF\xBB\xBF" && !(wellFormed && hasLong);
}

} // namespace TextFileCodec
