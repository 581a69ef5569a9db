#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Bytes of the program's text files to lines and back. Files are written in code page 932 with
// CR LF. On reading, a file is taken as UTF-8 (what Linux editors write) when it starts with the
// byte order mark, or when it is entirely valid UTF-8 and holds a character of three or more bytes;
// everything else is code page 932, the format's own encoding. Bytes that both encodings read
// cleanly, in a file shaped as every written list is (ending with an empty CR LF line, or with
// one before "/memo"), are code page 932, so that the program's own lists read back as written.
namespace TextFileCodec {

// The list shape tells the program's own lists; a file the program never writes (the events file)
// has no such shape to go by and is UTF-8 by the plain rule alone.
enum class Rule
{
    ListShape,
    Plain
};

// Lines of the text; a line ends at CR LF, LF or CR. A last line without an ending counts, an
// empty remainder after the last ending does not.
QStringList decodeLines(const QByteArray &bytes, Rule rule = Rule::ListShape);

// The whole text of the bytes, line endings kept.
QString decode(const QByteArray &bytes, Rule rule = Rule::ListShape);

// Room in characters that decodeInto needs for the bytes.
qsizetype decodedCapacity(QByteArrayView bytes);
// Decodes as decode() does, into out, and returns the number of characters written.
qsizetype decodeInto(QByteArrayView bytes, char16_t *out, Rule rule = Rule::ListShape);

// Calls line(QStringView, bool hasTab) for each line of the text, split as decodeLines splits,
// with whether the line holds a tab: one look at each character, which is most of the work of
// reading a long list.
template <typename LineFunction> void forEachLine(QStringView text, LineFunction &&line)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t *const start = p;
        bool hasTab = false;
        for (; p < end; ++p) {
            const char16_t c = *p;
            if (c >= 0x20)
                continue;
            if (c == u'\n' || c == u'\r')
                break;
            hasTab = hasTab || c == u'\t';
        }
        line(QStringView(start, p - start), hasTab);
        if (p < end)
            p += (*p == u'\r' && p + 1 < end && p[1] == u'\n') ? 2 : 1;
    }
}

// Replaces the look-alike characters that Linux input methods produce with the code page 932
// forms that Windows users' files hold (U+301C to U+FF5E and the like).
QString mapLookAlikes(const QString &text);

// Whether bytes, given piece by piece, are strict UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF), and whether they hold a character of three or more bytes: every kana
// and kanji is one, while two-byte sequences alone are just as likely to be pairs of half-width
// katakana in code page 932.
class Utf8Scan
{
public:
    void feed(QByteArrayView bytes);
    bool wellFormed() const { return valid && m_needed == 0; }
    bool valid = true;
    bool hasLongCharacter = false;

private:
    int m_needed = 0;
    uchar m_low = 0x80;
    uchar m_high = 0xBF;
};

// Decodes a file piece by piece as code page 932, on the chance that decode() would read the
// whole so too; certain() tells at the end whether it does. Only code page 932 files are
// decided this way: a file that might be UTF-8 is left to decode(), which weighs it whole.
class CodePage932Stream
{
public:
    // out has room for one character per byte of the whole file.
    explicit CodePage932Stream(char16_t *out);
    void feed(QByteArrayView piece);
    // The end of the characters written, once every piece has been fed.
    char16_t *finish();
    bool certain() const;
    // The same for a file whose bytes were fed to this stream and then, from just after a line
    // end on, to later: no UTF-8 sequence spans a line end, so the two scans add up.
    bool certainWith(const CodePage932Stream &later) const;

private:
    char16_t *m_out;
    int m_carried = -1; // a lead byte cut off at the end of the last piece
    QByteArray m_head;  // the first three bytes
    Utf8Scan m_utf8;
};

struct EncodeResult
{
    QByteArray bytes;
    bool ok = false;
    // When !ok: where the first character lies that code page 932 cannot hold, and that character.
    qsizetype badPosition = -1;
    char32_t badCharacter = 0;
};

// Code page 932 bytes of the text after mapLookAlikes; refuses rather than substituting.
EncodeResult encode(const QString &text);

// The same encoding for a text given piece by piece: the bytes gather in a buffer of fixed size
// that goes to the output each time it fills and once more at the end, so that a long text is
// never held as bytes whole.
class EncodingStream
{
public:
    // Takes bytes; false when they could not be put anywhere, which ends the stream.
    using Output = std::function<bool(QByteArrayView bytes)>;
    explicit EncodingStream(Output output);

    // False, and nothing more is taken, once a character was refused or the output failed.
    bool feed(QStringView piece);
    // Hands on what the buffer still holds.
    bool finish();

    bool refused() const { return m_refused; }
    bool outputFailed() const { return m_outputFailed; }
    // When refused: the character, and the line of its piece it stands in.
    char32_t badCharacter() const { return m_badCharacter; }
    QString badLine() const { return m_badLine; }

private:
    bool flush();

    Output m_output;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    bool m_refused = false;
    bool m_outputFailed = false;
    char32_t m_badCharacter = 0;
    QString m_badLine;
};

} // namespace TextFileCodec
