#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

template <typename T> class BackgroundWork;

// Code page 932 by table. The tables are taken once from the system's converter (with Windows'
// ASCII in place of its IBM control codes), so the characters are exactly the converter's; the
// work per byte is one lookup, which lets a long list load in a fraction of the converter's time.
namespace CodePage932 {

// Makes the decoding table on work's thread, so that the first reading need not wait for it.
void prepareInBackground(BackgroundWork<bool> &work);

// Decodes into out, which has room for one character per byte, and returns the end of what was
// written. A byte that starts no character, a lead byte without its second byte and a pair the
// code page leaves unassigned each become U+FFFD, so that a later save refuses them visibly.
char16_t *decode(QByteArrayView bytes, char16_t *out);

struct Step
{
    char16_t *out;
    qsizetype consumed;
};
// As decode, but a lead byte that ends the bytes is left unconsumed: its second byte may be the
// first of the next piece.
Step decodePart(QByteArrayView bytes, char16_t *out);

// Whether decode() would give no U+FFFD.
bool readsCleanly(QByteArrayView bytes);

// The code page 932 form that Windows users' files hold for a look-alike character that Linux
// input methods give (U+301C for U+FF5E and the like); any other character as it is.
char16_t lookAlikeReplacement(char16_t c);

struct Encoded
{
    QByteArray bytes;
    // Where the first character lies that the code page cannot hold; -1 when there is none.
    qsizetype badPosition = -1;
};
// Look-alike characters are written in their code page 932 forms. Refuses rather than
// substituting: on a bad character, bytes is empty.
Encoded encode(QStringView text);

struct EncodeStep
{
    // The end of the bytes written.
    char *out;
    // Where the first character lies that the code page cannot hold; -1 when there is none, and
    // then every character was written.
    qsizetype badPosition;
};
// As encode, into out, which has room for two bytes per character of the text.
EncodeStep encodeInto(QStringView text, char *out);

} // namespace CodePage932
