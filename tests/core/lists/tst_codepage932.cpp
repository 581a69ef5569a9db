#include "core/lists/CodePage932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// The tables must give exactly what the system's converter gives, save where the program
// deliberately differs: ASCII is kept whole (the converter swaps 0x1A, 0x1C and 0x7F), a byte
// sequence the converter cannot read becomes U+FFFD, and look-alike characters are written in
// their code page 932 forms.
class TestCodePage932 : public QObject
{
    Q_OBJECT

private slots:
    void everyPairDecodesAsTheConverterDoes();
    void everyCharacterEncodesAsTheConverterDoes();
    void piecesDecodeAsTheWhole_data();
    void piecesDecodeAsTheWhole();
};

static QString tableDecode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    text.truncate(CodePage932::decode(bytes, out) - out);
    return text;
}

void TestCodePage932::everyPairDecodesAsTheConverterDoes()
{
    int assigned = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const char pair[2] = {char(lead), char(trail)};
            QStringDecoder converter("Shift_JIS", QStringConverter::Flag::Stateless);
            const QString expected = converter(QByteArrayView(pair, 2));
            const QString got = tableDecode(QByteArrayView(pair, 2));
            if (converter.hasError() || expected.size() != 1) {
                QCOMPARE(got, QString(QChar::ReplacementCharacter));
            } else {
                QCOMPARE(got, expected);
                ++assigned;
            }
        }
    }
    // JIS X 0208, NEC row 13, the NEC-selected and IBM extensions, the user-defined area.
    QCOMPARE(assigned, 6879 + 83 + 374 + 388 + 1880);
}

void TestCodePage932::everyCharacterEncodesAsTheConverterDoes()
{
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const char16_t ch = char16_t(c);
        // What the converter gives for the character's written form.
        const char16_t form = CodePage932::lookAlikeReplacement(ch);
        QStringEncoder converter("Shift_JIS", QStringConverter::Flag::Stateless);
        const QByteArray expected = converter(QStringView(&form, 1));
        const CodePage932::Encoded got = CodePage932::encode(QStringView(&ch, 1));
        if (converter.hasError() || expected.isEmpty()) {
            QVERIFY2(got.badPosition == 0, qPrintable(QString::number(uint(c), 16)));
        } else {
            QCOMPARE(got.badPosition, -1);
            QCOMPARE(got.bytes, expected);
        }
    }
    for (char16_t c = 0; c < 0x80; ++c)
        QCOMPARE(CodePage932::encode(QStringView(&c, 1)).bytes, QByteArray(1, char(c)));
    const char16_t surrogate = 0xD83D;
    QCOMPARE(CodePage932::encode(QStringView(&surrogate, 1)).badPosition, 0);
}

void TestCodePage932::piecesDecodeAsTheWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("pair") << QByteArray("a\x88\x9F") << u"a\u4E9C"_qs;
    QTest::newRow("lead byte last") << QByteArray("a\x88") << u"a\uFFFD"_qs;
    QTest::newRow("lead byte before a line end") << QByteArray("\x88\r\n") << u"\uFFFD\r\n"_qs;
    QTest::newRow("lead byte taken as the second byte of a pair")
        << QByteArray("\x88\x88\x9F") << u"\uFFFD\uFFFD"_qs;
    QTest::newRow("unassigned pair") << QByteArray("\x85\x40z") << u"\uFFFDz"_qs;
    QTest::newRow("bytes that start nothing")
        << QByteArray("\x80\xA0\xFD") << u"\uFFFD\uFFFD\uFFFD"_qs;
    QTest::newRow("half-width katakana") << QByteArray("\xB1\xDF") << u"\uFF71\uFF9F"_qs;
}

// However the bytes are cut, the pieces decode to what the whole does.
void TestCodePage932::piecesDecodeAsTheWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(tableDecode(bytes), text);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        std::vector<char16_t> out(std::size_t(bytes.size()) + 1);
        const CodePage932::Step first = CodePage932::decodePart(bytes.first(cut), out.data());
        // What the first piece left is fed again with the rest, as a reader carries it over.
        const QByteArray rest = bytes.sliced(first.consumed);
        char16_t *const end = CodePage932::decode(rest, first.out);
        QCOMPARE(QStringView(out.data(), end - out.data()), text);
    }
}

QTEST_GUILESS_MAIN(TestCodePage932)
#include "tst_codepage932.moc"
