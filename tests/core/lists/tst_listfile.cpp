/*
 * Exercises the list file layer end to end: ListFile parses and composes the active item, pending
 * items and memo, TextFileCodec decodes bytes as UTF-8 or code page 932 and encodes to code page
 * 932, TextFile reads and writes files, and SaveJournal keeps old bytes so a rewrite in place that
 * dies can be put right at the next start. Writes are tried against refused characters, read-only
 * folders, full disks, FIFOs and links, and afterwards the old bytes, the folder's listing and the
 * state folder are compared. Steps that need a user without rights go through runUnprivileged, and
 * the test skips when that gives no answer. init makes a fresh state folder before each test
 * function, and tests writing as that user hand it over with makeStateFolder(true).
 */
#include "FailingDevice.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "core/lists/FileErrorText.h"
#include "core/lists/FileSystem.h"
#include "core/lists/InPlaceWrite.h"
#include "core/lists/ListFile.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

} // namespace

class TestListFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parse_data();
    void parse();
    void compose_data();
    void compose();
    void decodeLines_data();
    void decodeLines();
    void encodeWritesCodePage932_data();
    void encodeWritesCodePage932();
    void encodeRefuses_data();
    void encodeRefuses();
    void largeInputs();
    void streamFedByteByByte_data();
    void streamFedByteByByte();
    void longFilesReadAsTheirBytesDecode_data();
    void longFilesReadAsTheirBytesDecode();
    void roundTripThroughFile();
    void codePage932LikeUtf8RoundTrip();
    void refusedCharacterLeavesFileIntact();
    void streamedListIsTheComposedText();
    void refusalMidStreamLeavesFileIntact_data();
    void refusalMidStreamLeavesFileIntact();
    void failedWriteInReadOnlyFolderLeavesFileIntact();
    void failedWriteOverFolderLeavesItIntact();
    void writableFileInReadOnlyFolder();
    void fullDiskKeepsOldBytes();
    void failureReasons_data();
    void failureReasons();
    void failuresNameTheirReason_data();
    void failuresNameTheirReason();
    void onlyRegularFilesAreRead();
    void readErrorIsReported();
    void unopenable_data();
    void unopenable();
    void binaryFileReads();
    void writersRefuseWhatIsNotAFile_data();
    void writersRefuseWhatIsNotAFile();
    void keepsPermissionBits_data();
    void keepsPermissionBits();
    void clearsTemporariesOfASaveThatDied();
    void fullDiskInPlaceChangesNothing();
    void killedInPlaceWriteIsRepaired_data();
    void killedInPlaceWriteIsRepaired();
    void journalTellsACutFromAChange_data();
    void journalTellsACutFromAChange();
    void plantedJournalIsNotUsed_data();
    void plantedJournalIsNotUsed();

private:
    // The state folder, fresh for every test and owned by the user who writes: the program
    // trusts no other's. Tests whose writes run unprivileged hand it to that user.
    static void makeStateFolder(bool unprivileged = false);
    // Lists files only, so the set-aside subfolder a repair fills does not count; tests expect
    // nothing here once a save has ended, whether it succeeded or failed.
    static QStringList stateFiles() { return QDir(SaveJournal::folder()).entryList(QDir::Files); }

    // One folder for the whole run, since QtTest uses this one object for every test function;
    // names get reused, which is why parse rewrites parse.txt and keepsPermissionBits removes
    // mode.txt first.
    QTemporaryDir m_dir;
    // Holds the state folder; open to the unprivileged user of the tests.
    QTemporaryDir m_state;
};

void TestListFile::initTestCase()
{
    QVERIFY(m_state.isValid());
    // Opened to every user so the user the writes run as can reach the state folder inside it.
    QVERIFY(::chmod(QFile::encodeName(m_state.path()).constData(), 0777) == 0);
    // For the whole run SaveJournal keeps its state under this temporary folder.
    SaveJournal::setFolderForTests(m_state.filePath(QStringLiteral("zumok")));
}

void TestListFile::init()
{
    // Each test starts with an empty state folder, so stateFiles shows only what that test left.
    makeStateFolder();
}

void TestListFile::makeStateFolder(bool unprivileged)
{
    // Removed and made again, so nothing left by an earlier test or a killed child remains.
    QDir(SaveJournal::folder()).removeRecursively();
    QVERIFY(QDir().mkpath(SaveJournal::folder()));
    // Only the owner may enter; with the chown below, that owner becomes the user the writes run
    // as.
    QVERIFY(::chmod(QFile::encodeName(SaveJournal::folder()).constData(), 0700) == 0);
    constexpr uid_t nobody = 65534;
    // chown needs root; under any other user the folder already belongs to the user who writes.
    if (unprivileged && ::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(SaveJournal::folder()).constData(), nobody, nobody) == 0);
}

void TestListFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ListFileData>("expected");

    // Empty and whitespace-only lines never become items; the first non-blank line is the active
    // item, and items lose the tab before b and the space after c.
    QTest::newRow("blank items skipped, items cleaned")
        << QByteArray("\r\n  \r\na\r\n\tb\r\nc \r\n") << ListFileData{"a", {"b", "c"}, ""};
    QTest::newRow("empty first line then items")
        << QByteArray("\r\nx\r\ny\r\n") << ListFileData{"x", {"y"}, ""};
    // The memo loses its leading empty lines but keeps inner ones, joined with CR LF and with no
    // final one.
    QTest::newRow("memo: leading empty lines lost, inner ones kept")
        << QByteArray("a\r\nb\r\n\r\n/memo\r\n\r\n\r\nm1\r\n\r\nm2\r\n")
        << ListFileData{"a", {"b"}, "m1\r\n\r\nm2"};
    // A trailing empty line shows as a trailing CR LF in the memo.
    QTest::newRow("memo: trailing empty line kept")
        << QByteArray("a\r\n/memo\r\nm1\r\n\r\n") << ListFileData{"a", {}, "m1\r\n"};
    // The second marker is dropped and the lines after it join the same memo.
    QTest::newRow("second marker dropped")
        << QByteArray("a\r\n/memo\r\nm1\r\n/memo\r\nm2\r\n") << ListFileData{"a", {}, "m1\r\nm2"};
    // Memo lines keep their tab and space; only items are cleaned.
    QTest::newRow("memo marker lines are not cleaned")
        << QByteArray("a\r\n/memo\r\n\tm \r\n") << ListFileData{"a", {}, "\tm "};
    QTest::newRow("only memo") << QByteArray("/memo\r\nm1\r\nm2\r\n")
                               << ListFileData{"", {}, "m1\r\nm2"};
    // "/Memo" differs in case, so it is the active item; the tab before "/memo" makes that line an
    // item too, cleaned to "/memo".
    QTest::newRow("marker must match exactly")
        << QByteArray("/Memo\r\n\t/memo\r\n") << ListFileData{"/Memo", {"/memo"}, ""};
    QTest::newRow("empty file") << QByteArray() << ListFileData{};
}

void TestListFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ListFileData, expected);

    const QString path = m_dir.filePath("parse.txt");
    QVERIFY(putBytes(path, bytes));
    const ListFile::LoadResult read = ListFile::load(path);
    QVERIFY(read.opened);
    // Opened and complete are both required: a read that stops early still gives what it reached.
    QVERIFY(read.complete);
    QCOMPARE(read.active, expected.active);
    QCOMPARE(read.pending.texts(), expected.pending);
    QCOMPARE(read.memo, expected.memo);
}

void TestListFile::compose_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("expected");

    // Items end with a blank line; with no memo nothing follows it.
    QTest::newRow("no memo") << "a" << QStringList{"b"} << ""
                             << "a\r\nb\r\n\r\n";
    QTest::newRow("memo with inner empty line") << "a" << QStringList{} << "m1\r\n\r\nm2"
                                                << "a\r\n\r\n/memo\r\nm1\r\n\r\nm2\r\n";
    // With nothing at all the active line is still written, empty, then the blank line: two CR LF.
    QTest::newRow("nothing at all") << "" << QStringList{} << ""
                                    << "\r\n\r\n";
    QTest::newRow("empty active keeps its line") << "" << QStringList{"b"} << "m"
                                                 << "\r\nb\r\n\r\n/memo\r\nm\r\n";
    // Only the active item is cleaned of whitespace, U+3000 included; pending items are written as
    // given.
    QTest::newRow("active cleaned, pending written as given")
        << u"\t\u3000a "_qs << QStringList{" b "} << ""
        << "a\r\n b \r\n\r\n";
    // Any item equal to the marker once cleaned gets a trailing space so it is not read as the
    // marker; "/memo x" already differs and stays as it is.
    QTest::newRow("items that read like the memo marker stay items")
        << " /memo" << QStringList{"/memo", "/memo x"} << "m"
        << "/memo \r\n/memo \r\n/memo x\r\n\r\n/memo\r\nm\r\n";
}

void TestListFile::compose()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QString, memo);
    QFETCH(QString, expected);

    QCOMPARE(ListFile::compose(active, pending, memo), expected);
}

void TestListFile::decodeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("LF") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    QTest::newRow("lone CR") << QByteArray("a\r\rb\r") << QStringList{"a", "", "b"};
    // CR LF counts as one ending: after c come CR LF, LF, CR and CR LF, giving three empty lines
    // before d.
    QTest::newRow("mixed") << QByteArray("a\nb\rc\r\n\n\r\r\nd")
                           << QStringList{"a", "b", "c", "", "", "", "d"};
    QTest::newRow("last line without ending") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // A lone line ending gives one empty line, and no bytes give no lines at all.
    QTest::newRow("only a line ending") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("nothing") << QByteArray() << QStringList{};

    // The byte order mark is dropped and the rest read as UTF-8.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\xE3\x81\x82\r\n\xE3\x80\x9C")
                                    << QStringList{u"\u3042"_qs, u"\u301C"_qs};
    QTest::newRow("UTF-8 without BOM")
        << QByteArray("x\xE3\x81\x82\n") << QStringList{u"x\u3042"_qs};
    QTest::newRow("BOM before ASCII") << QByteArray("\xEF\xBB\xBF"
                                                    "abc")
                                      << QStringList{"abc"};
    // ASCII bytes keep their ASCII meaning, so a backslash never turns into a yen sign.
    QTest::newRow("ASCII keeps backslash and tilde")
        << QByteArray("C:\\x~") << QStringList{"C:\\x~"};
    // Bytes that are not valid UTF-8 are read as code page 932 throughout.
    QTest::newRow("invalid UTF-8 is code page 932")
        << QByteArray("\x82\xA0\x81\x60\xB1\x5C") << QStringList{u"\u3042\uFF5E\uFF71\\"_qs};
    // An overlong form does not count as UTF-8, so these two bytes go to code page 932.
    QTest::newRow("overlong UTF-8 is code page 932")
        << QByteArray("\xC0\xAF") << QStringList{u"\uFF80\uFF6F"_qs};
    // Each byte that starts nothing in code page 932, and a lead byte with no partner, becomes one
    // U+FFFD.
    QTest::newRow("broken bytes become replacement characters")
        << QByteArray("a\x80"
                      "b\xFF\x81")
        << QStringList{u"a\uFFFDb\uFFFD\uFFFD"_qs};
    // A lead byte before CR LF is replaced alone; the line ending still ends the line.
    QTest::newRow("a lead byte does not swallow the line end")
        << QByteArray("\x81\r\nx") << QStringList{u"\uFFFD"_qs, "x"};
    // 0x1A, 0x1C and 0x7F are kept as their ASCII characters.
    QTest::newRow("control codes as in ASCII")
        << QByteArray("\x1A\x1C\x7F\x82\xA0") << QStringList{u"\u001A\u001C\u007F\u3042"_qs};

    // Half-width katakana pairs in code page 932 are also valid two-byte UTF-8.
    QTest::newRow("code page 932 half-width katakana only")
        << QByteArray("\xC8\xBA\r\n\xCA\xB6\xDE\xB7\r\n")
        << QStringList{u"\uFF88\uFF7A"_qs, u"\uFF8A\uFF76\uFF9E\uFF77"_qs};
    // Three-byte UTF-8 with no byte order mark is taken as UTF-8.
    QTest::newRow("short UTF-8 list of kanji")
        << QByteArray("\xE4\xBA\x88\xE5\xAE\x9A\r\n\xE4\xBC\x9A\xE8\xAD\xB0\r\n")
        << QStringList{u"\u4E88\u5B9A"_qs, u"\u4F1A\u8B70"_qs};
    // These bytes are valid UTF-8 too, but in a text shaped as the program writes its lists they
    // are read as code page 932.
    QTest::newRow("code page 932 that is also UTF-8, shaped as written")
        << QByteArray("\xE6\x92\xB6\r\n\r\n") << QStringList{u"\u8B26\uFF76"_qs, QString()};
    QTest::newRow("code page 932 that is also UTF-8, before the memo marker")
        << QByteArray("\xE6\x92\xB6\r\n\r\n/memo\r\nm\r\n")
        << QStringList{u"\u8B26\uFF76"_qs, QString(), u"/memo"_qs, u"m"_qs};
    // Shaped the same but not readable as code page 932, the bytes stay UTF-8.
    QTest::newRow("UTF-8 shaped as written that code page 932 cannot read")
        << QByteArray("\xE4\xBA\x88\xE5\xAE\x9A\r\n\r\n")
        << QStringList{u"\u4E88\u5B9A"_qs, QString()};
    // Two-byte UTF-8 alone is read as code page 932; only after a byte order mark does it count as
    // UTF-8.
    QTest::newRow("two-byte UTF-8 alone is code page 932")
        << QByteArray("caf\xC3\xA9") << QStringList{u"caf\uFF83\uFF69"_qs};
    QTest::newRow("two-byte UTF-8 after a BOM") << QByteArray("\xEF\xBB\xBF"
                                                              "caf\xC3\xA9")
                                                << QStringList{u"caf\u00E9"_qs};
}

void TestListFile::decodeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QCOMPARE(TextFileCodec::decodeLines(bytes), lines);
}

void TestListFile::encodeWritesCodePage932_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Characters that code page 932 lacks are written with the bytes of their full-width
    // look-alikes; the "fullwidth forms unchanged" row shows those forms give the same five pairs.
    QTest::newRow("wave dash") << u"\u301C"_qs << QByteArray("\x81\x60");
    QTest::newRow("minus sign") << u"\u2212"_qs << QByteArray("\x81\x7C");
    QTest::newRow("double vertical line") << u"\u2016"_qs << QByteArray("\x81\x61");
    QTest::newRow("cent sign") << u"\u00A2"_qs << QByteArray("\x81\x91");
    QTest::newRow("pound sign") << u"\u00A3"_qs << QByteArray("\x81\x92");
    QTest::newRow("not sign") << u"\u00AC"_qs << QByteArray("\x81\xCA");
    QTest::newRow("em dash") << u"\u2014"_qs << QByteArray("\x81\x5C");
    QTest::newRow("fullwidth forms unchanged")
        << u"\uFF5E\uFF0D\u2225\uFFE0\u2015"_qs
        << QByteArray("\x81\x60\x81\x7C\x81\x61\x81\x91\x81\x5C");
    // Control codes go out as their single ASCII bytes.
    QTest::newRow("control codes as in ASCII")
        << u"\u001A\u001C\u007F"_qs << QByteArray("\x1A\x1C\x7F");
    // The yen sign takes the full-width yen's pair, since 0x5C stays a backslash.
    QTest::newRow("yen sign as the full-width yen") << u"\u00A5100"_qs
                                                    << QByteArray("\x81\x8F"
                                                                  "100");
    QTest::newRow("overline as the full-width macron") << u"\u203E"_qs << QByteArray("\x81\x50");
}

void TestListFile::encodeWritesCodePage932()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const TextFileCodec::EncodeResult result = TextFileCodec::encode(text);
    QVERIFY(result.ok);
    // Compared as hex so a failure prints readable bytes.
    QCOMPARE(result.bytes.toHex(' '), bytes.toHex(' '));
}

void TestListFile::encodeRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<uint>("character");

    // The position counts UTF-16 units, while the character reported is the whole code point,
    // 0x1F600 and not a surrogate.
    QTest::newRow("emoji") << u"ab\U0001F600c"_qs << qsizetype(2) << 0x1F600u;
    // Only the first refused character is reported: U+D55C at 2, ahead of the emoji.
    QTest::newRow("first of two") << u"\u301Ca\uD55Cb\U0001F600"_qs << qsizetype(2) << 0xD55Cu;
    // A lone surrogate, high or low, is refused and reported as itself.
    QTest::newRow("lone high surrogate at the end")
        << (u"x"_qs + QChar(0xD83D)) << qsizetype(1) << 0xD83Du;
    QTest::newRow("lone low surrogate")
        << (u"x"_qs + QChar(0xDE00) + u"y"_qs) << qsizetype(1) << 0xDE00u;
    // The search for the culprit cuts the text into pieces; this pair straddles a cut.
    QTest::newRow("pair across a piece boundary")
        << (QString(127, u'a') + u"\U0001F600"_qs) << qsizetype(127) << 0x1F600u;
    // The culprit sits 300000 units into the text, and that position is still exact.
    QTest::newRow("far into a long text")
        << (QString(300000, QChar(0x3042)) + u"\u00E9"_qs + QString(1000, u'a'))
        << qsizetype(300000) << 0xE9u;
}

void TestListFile::encodeRefuses()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(uint, character);

    const TextFileCodec::EncodeResult result = TextFileCodec::encode(text);
    QVERIFY(!result.ok);
    // A refused text gives no bytes at all, not the part before the culprit.
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(result.badPosition, position);
    QCOMPARE(uint(result.badCharacter), character);
}

// Sizes at which anything worse than linear would run past the test timeout.
void TestListFile::largeInputs()
{
    QByteArray manyLines;
    // 100000 lines, each one pair and CR LF.
    for (int i = 0; i < 100000; ++i)
        manyLines += "\x82\xA0\r\n";
    const QStringList lines = TextFileCodec::decodeLines(manyLines);
    QCOMPARE(lines.size(), 100000);
    QCOMPARE(lines.last(), u"\u3042"_qs);

    const QByteArray oneLine(10 * 1024 * 1024, 'x');
    // 10 MiB with no line ending and a lone lead byte at the end: one line of 10 MiB + 1
    // characters, the lead byte becoming a single U+FFFD.
    const QStringList single = TextFileCodec::decodeLines(oneLine + "\x81");
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.first().size(), oneLine.size() + 1);

    const QStringList pending(100000, u"\u3042"_qs);
    const QString text = ListFile::compose("a", pending, "m");
    QCOMPARE(text.size(), 3 + 100000 * 3 + 2 + 5 + 2 + 1 + 2);
    const TextFileCodec::EncodeResult encoded = TextFileCodec::encode(text + u"\U0001F600"_qs);
    // The emoji sits right after the composed text, at index text.size().
    QCOMPARE(encoded.badPosition, text.size());
}

void TestListFile::streamFedByteByByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // certain says the stream's own decoding can stand; when it is false the whole bytes are
    // decoded again, so the output is compared only when true.
    QTest::addColumn<bool>("certain");

    QTest::newRow("code page 932") << QByteArray("\x88\x9F\r\n\xB1") << true;
    QTest::newRow("lead byte last") << QByteArray("a\x88") << true;
    // A byte order mark means the bytes may be UTF-8, even when what follows is not.
    QTest::newRow("byte order mark before what UTF-8 cannot read")
        << QByteArray("\xEF\xBB\xBF\x88\x9F") << false;
    QTest::newRow("UTF-8 kanji") << QByteArray("\xE4\xBA\x88\r\n") << false;
    // Certain although valid UTF-8, since two-byte UTF-8 alone is read as code page 932 anyway.
    QTest::newRow("two-byte UTF-8 alone") << QByteArray("caf\xC3\xA9") << true;
}

// Fed one byte at a time, the stream reads what the whole reads, and leaves to the whole what
// might be UTF-8.
void TestListFile::streamFedByteByByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, certain);

    // Room for one unit per byte and one more.
    std::vector<char16_t> out(std::size_t(bytes.size()) + 1);
    TextFileCodec::CodePage932Stream stream(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        stream.feed(QByteArrayView(bytes).sliced(i, 1));
    // finish turns a lead byte still held at the end into its replacement, as in "lead byte last".
    const char16_t *const end = stream.finish();
    QCOMPARE(stream.certain(), certain);
    if (certain)
        QCOMPARE(QStringView(out.data(), end - out.data()), TextFileCodec::decode(bytes));
}

void TestListFile::longFilesReadAsTheirBytesDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Long enough to be read in several pieces. After an odd number of ASCII bytes every pair
    // straddles any even place a piece may end at; after an even number, none does.
    QTest::newRow("code page 932, pairs cut between pieces")
        << "a" + QByteArray("\x88\x9F").repeated(300000);
    // These bytes end on a lone lead byte, which must come out as it does when decoded whole.
    QTest::newRow("code page 932, pairs whole in every piece")
        << "ab" + QByteArray("\x88\x9F").repeated(300000) + "\x88";
    QTest::newRow("UTF-8") << QByteArray("\xE4\xBA\x88\xE5\xAE\x9A\r\n").repeated(100000);
    QTest::newRow("UTF-8 after a byte order mark")
        << "\xEF\xBB\xBF" + QByteArray("caf\xC3\xA9\r\n").repeated(100000);
    // Lines of the three bytes that are also UTF-8, closed by a blank line as a written list is.
    QTest::newRow("code page 932 that is also UTF-8, shaped as written")
        << QByteArray("\xE6\x92\xB6\r\n").repeated(100000) + "\r\n";
    QTest::newRow("empty") << QByteArray();
}

void TestListFile::longFilesReadAsTheirBytesDecode()
{
    QFETCH(QByteArray, bytes);

    const QString path = m_dir.filePath("long.txt");
    QVERIFY(putBytes(path, bytes));
    const TextFile::CharsResult read = TextFile::readChars(path);
    QVERIFY(read.opened);
    QVERIFY(read.complete);
    // The file read piece by piece must match decoding its bytes whole.
    QCOMPARE(QStringView(read.chars.data(), read.size), TextFileCodec::decode(bytes));
}

void TestListFile::roundTripThroughFile()
{
    const QString path = m_dir.filePath("roundtrip.txt");
    // The active item and the memo hold characters written as their look-alikes' bytes.
    const QString text =
        ListFile::compose(u"C:\\tmp\u301C"_qs, {u"\uFF5E\u2460\u2461"_qs, u"\uFF71\uFF72"_qs},
                          u"m\\1\r\n\r\n\u2212"_qs);
    const TextFile::Written written = TextFile::write(path, text);
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    // Compared as hex so a failure prints readable bytes.
    QCOMPARE(fileBytes(path).toHex(' '), QByteArray("C:\\tmp\x81\x60\r\n"
                                                    "\x81\x60\x87\x40\x87\x41\r\n"
                                                    "\xB1\xB2\r\n"
                                                    "\r\n/memo\r\n"
                                                    "m\\1\r\n\r\n\x81\x7C\r\n")
                                             .toHex(' '));

    const ListFile::LoadResult read = ListFile::load(path);
    QVERIFY(read.opened);
    QVERIFY(read.complete);
    // The characters come back as the full-width forms of the bytes written, not as given: the
    // active item ends in U+FF5E and the memo in U+FF0D.
    QCOMPARE(read.active, u"C:\\tmp\uFF5E"_qs);
    QCOMPARE(read.pending.texts(), (QStringList{u"\uFF5E\u2460\u2461"_qs, u"\uFF71\uFF72"_qs}));
    QCOMPARE(read.memo, u"m\\1\r\n\r\n\uFF0D"_qs);
}

// Found by fuzzing: a kanji whose second byte lies in 0x80 to 0xBF followed by a half-width
// katakana makes three bytes that are valid UTF-8 as well; with nothing else but ASCII in the
// list, the reader takes the saved file for UTF-8 and gives a different kanji back.
void TestListFile::codePage932LikeUtf8RoundTrip()
{
    const QString item = u"謦ｶ"_qs; // E6 92 B6 in code page 932, U+64B6 in UTF-8
    const TextFileCodec::EncodeResult encoded =
        TextFileCodec::encode(ListFile::compose(item, {}, {}));
    QVERIFY(encoded.ok);
    QCOMPARE(encoded.bytes, QByteArray("\xE6\x92\xB6\r\n\r\n"));
    // Reading back must give the item written, so these bytes must be taken as code page 932.
    QCOMPARE(ListFile::parse(TextFileCodec::decodeLines(encoded.bytes)).active, item);
}

void TestListFile::refusedCharacterLeavesFileIntact()
{
    const QString path = m_dir.filePath("refused.txt");
    const QByteArray old("old\r\n\x82\xA0\r\n\r\n");
    QVERIFY(putBytes(path, old));

    const TextFile::Written result = TextFile::write(path, u"a\r\nb\U0001F600c\r\nd\r\n"_qs);
    QVERIFY(!result.ok());
    // The reason shows the character with its code point and quotes the whole line that holds it.
    QCOMPARE(result.reason(), u"「\U0001F600」はリストファイルに保存できない文字です。(U+1F600)\r\n"
                              u"該当する行: b\U0001F600c"_qs);
    // The refusal comes before anything reaches the file.
    QCOMPARE(fileBytes(path), old);
}

namespace {
// A list whose bytes fill the write buffer several times over.
QStringList longItems()
{
    QStringList items;
    for (int i = 0; i < 120000; ++i)
        items.append(u"予定その%1 ～ C:\\作業"_qs.arg(i));
    // One item equal to the marker, so the writer sending pieces must add the trailing space
    // compose adds.
    items[4711] = u"/memo"_qs;
    return items;
}
} // namespace

// A list written from its store piece by piece is byte for byte the text composed whole.
void TestListFile::streamedListIsTheComposedText()
{
    const QString path = m_dir.filePath("streamed.txt");
    const QStringList items = longItems();
    const QString memo = u"メモ\r\n\r\n二行目"_qs;
    const QByteArray composed = TextFileCodec::encode(ListFile::compose(" 今 ", items, memo)).bytes;
    // More than 2 MiB, so the write passes many piece boundaries.
    QVERIFY(composed.size() > 2 * (1 << 20));

    const TextFile::Written result =
        TextFile::write(path, ListFile::composedPieces(" 今 ", ItemTexts(items), memo));
    QVERIFY2(result.ok(), qPrintable(result.reason()));
    QVERIFY(fileBytes(path) == composed);
}

// A character the code page cannot hold far down a long list, after the first megabytes went to
// the file: the write is refused as a whole, the old list stays byte for byte and nothing is left
// beside it, whether the list is replaced or rewritten in place.
void TestListFile::refusalMidStreamLeavesFileIntact_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced through a temporary file") << false;
    QTest::newRow("rewritten in place") << true;
}

void TestListFile::refusalMidStreamLeavesFileIntact()
{
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    const QByteArray old("old\r\n\x82\xA0\r\n\r\n");
    QVERIFY(putBytes(path, old));
    QStringList items = longItems();
    // Item 110000 of 120000, reached only after the first megabytes have gone out.
    items[110000] = u"予定 \U0001F600 その後"_qs;
    const QString expected = u"「\U0001F600」はリストファイルに保存できない文字です。(U+1F600)\r\n"
                             u"該当する行: 予定 \U0001F600 その後"_qs;
    // True only when the write is refused for the emoji's line and the file still holds the old
    // bytes; it runs directly or in the unprivileged step.
    const auto write = [&] {
        const TextFile::Written result =
            TextFile::write(path, ListFile::composedPieces("a", ItemTexts(items), "m"));
        return !result.ok() && result.reason() == expected && fileBytes(path) == old;
    };

    if (inPlace) {
        // In place the writer is the user without rights, so the state folder goes to that user.
        makeStateFolder(true);
        // Writable by everyone, so that user may rewrite the file itself.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        // No entry may be made in the folder, so nothing can go beside the list and the write
        // happens in place.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        // Restores write rights on the way out, even when a check returns early, so the folder can
        // be deleted.
        const auto writable =
            qScopeGuard([&] { ::chmod(QFile::encodeName(dir.path()).constData(), 0755); });
        const std::optional<bool> refused = runUnprivileged(write);
        if (!refused)
            QSKIP("could not run as an unprivileged user");
        QVERIFY(*refused);
    } else {
        QVERIFY(write());
    }
    QCOMPARE(fileBytes(path), old);
    // Hidden files are listed too, so no leftover beside the list escapes the check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
    // The state folder holds nothing after the refusal.
    QCOMPARE(stateFiles(), QStringList());
}

// The failure names the file, and the folder holds nothing but what was there before.
static void verifyRefusedWrite(const TextFile::Written &result, const QString &path,
                               const QString &folder)
{
    QVERIFY(!result.ok());
    QVERIFY2(
        result.reason().startsWith(u"ファイルに書き込めませんでした。\r\n"_qs + path + u"\r\n"_qs),
        qPrintable(result.reason()));
    // Exactly one entry, the one that was there before the write.
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

void TestListFile::failedWriteInReadOnlyFolderLeavesFileIntact()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    const QByteArray old("keep\r\n");
    QVERIFY(putBytes(path, old));
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // File and folder readable and enterable by everyone, writable by no one.
    QVERIFY(QFile::setPermissions(path, readable));
    QVERIFY(QFile::setPermissions(dir.path(), readable | enter));

    // Run as a user without rights here, root included: the refusal and its plain reason.
    const std::optional<bool> refused = runUnprivileged([&] {
        const TextFile::Written result = TextFile::write(path, "new\r\n");
        return !result.ok() &&
               result.reason().startsWith(u"ファイルに書き込めませんでした。\r\n"_qs + path) &&
               result.reason().endsWith(u"この場所に書き込む権限がありません。"_qs);
    });
    // The owner gets write back before any check that might return early, so the temporary folder
    // can be removed.
    QFile::setPermissions(dir.path(), readable | enter | QFile::WriteOwner);
    if (!refused)
        QSKIP("could not run as an unprivileged user");
    QVERIFY(*refused);
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"list.txt"});
}

void TestListFile::failedWriteOverFolderLeavesItIntact()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("folder.txt");
    // A folder holds the list's name.
    QVERIFY(QDir(dir.path()).mkdir("folder.txt"));

    const TextFile::Written result = TextFile::write(path, "new\r\n");

    verifyRefusedWrite(result, path, dir.path());
    // The folder is still a folder.
    QVERIFY(QFileInfo(path).isDir());
}

// A file the user may write inside a folder he may not: no temporary file can go beside it, so it
// is written in place.
void TestListFile::writableFileInReadOnlyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(putBytes(path, "old\r\n"));
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The file is writable by everyone, the folder by no one.
    QVERIFY(QFile::setPermissions(path, everyone | QFile::WriteOwner | QFile::WriteGroup |
                                            QFile::WriteOther));
    QVERIFY(QFile::setPermissions(dir.path(), everyone | enter));

    // The state folder goes to the user who writes.
    makeStateFolder(true);
    const std::optional<bool> written =
        runUnprivileged([&] { return TextFile::write(path, u"新しい\r\n"_qs).ok(); });
    QFile::setPermissions(dir.path(), everyone | enter | QFile::WriteOwner);
    if (!written)
        QSKIP("could not run as an unprivileged user");
    QVERIFY(*written);
    // The file holds the new text as code page 932 bytes, and no other entry appears.
    QCOMPARE(fileBytes(path), QByteArray("\x90\x56\x82\xB5\x82\xA2\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"list.txt"});
}

// A full disk: the old list stays byte for byte and the user reads why.
void TestListFile::fullDiskKeepsOldBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mountPoint = dir.filePath("small");
    QVERIFY(QDir().mkpath(mountPoint));
    // A 64 KiB tmpfs; mounting needs root, so anyone else skips.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("no small file system can be mounted here (needs root)");
    // Unmounts on the way out whatever the result.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });

    const QString path = QDir(mountPoint).filePath("list.txt");
    // 8002 old bytes, which must survive.
    const QByteArray old = QByteArray(8000, 'o') + "\r\n";
    QVERIFY(putBytes(path, old));
    {
        // Everything else the file system holds goes to a filler file.
        QFile filler(QDir(mountPoint).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Writes whole blocks until one does not fit or flush fails, that is until the file system
        // is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    // 20002 characters, far more than the space left.
    const TextFile::Written result = TextFile::write(path, QString(20000, u'n') + "\r\n");
    QVERIFY(!result.ok());
    QVERIFY2(result.reason().endsWith(u"ディスクの空き容量が足りません。"_qs),
             qPrintable(result.reason()));
    QCOMPARE(fileBytes(path), old);
    // No temporary is left beside the list.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"filler", "list.txt"}));
}

void TestListFile::failureReasons_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << ENOSPC << u"ディスクの空き容量が足りません。"_qs;
    QTest::newRow("no permission") << EACCES << u"この場所に書き込む権限がありません。"_qs;
    QTest::newRow("folder in the way") << EISDIR << u"同じ名前のフォルダがあります。"_qs;
    QTest::newRow("vanished") << ENOENT << u"ファイルまたはフォルダが見つかりません。"_qs;
    // Any other error gives the fallback text passed in.
    QTest::newRow("anything else: the system's words") << EXDEV << u"fallback"_qs;
}

void TestListFile::failureReasons()
{
    QFETCH(int, systemError);
    QFETCH(QString, reason);
    QCOMPARE(FileErrorText::reason(systemError, u"fallback"_qs), reason);
}

void TestListFile::failuresNameTheirReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder in the way") << "folder.txt" << u"同じ名前のフォルダがあります。"_qs;
    // The folder the file should go in does not exist.
    QTest::newRow("folder gone") << "gone/list.txt"
                                 << u"ファイルまたはフォルダが見つかりません。"_qs;
}

void TestListFile::failuresNameTheirReason()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Its result is ignored: m_dir lasts across rows, so the folder is already there on the
    // second.
    QDir(m_dir.path()).mkdir("folder.txt");
    const TextFile::Written result = TextFile::write(m_dir.filePath(name), "x\r\n");
    QVERIFY(!result.ok());
    QVERIFY2(result.reason().endsWith(reason), qPrintable(result.reason()));
}

// Only regular files are lists: a FIFO would block reading for ever, a link to /dev/zero fill
// the memory.
void TestListFile::onlyRegularFilesAreRead()
{
    const QString fifo = m_dir.filePath("fifo.txt");
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString zero = m_dir.filePath("zero.txt");
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString linked = m_dir.filePath("linked.txt");
    QVERIFY(putBytes(m_dir.filePath("real.txt"), "a\r\n"));
    QVERIFY(QFile::link(m_dir.filePath("real.txt"), linked));

    // A FIFO, a link to a device and a folder are each refused by fileExists and load alike.
    for (const QString &path : {fifo, zero, m_dir.path()}) {
        QVERIFY(!FileSystem::fileExists(path));
        QVERIFY(!ListFile::load(path).opened);
    }
    // A link to a regular file is followed and read.
    QVERIFY(FileSystem::fileExists(linked));
    QCOMPARE(ListFile::load(linked).active, "a");
}

void TestListFile::readErrorIsReported()
{
    const QString path = m_dir.filePath("list.txt");
    QVERIFY(putBytes(path, "a\r\nb\r\nc\r\n"));
    // Every open now gives a FailingDevice in place of the file.
    TextFile::setOpenerForTests([](const QString &) {
        return std::unique_ptr<QIODevice>(new FailingDevice("a\r\nb\r\n"));
    });
    const ListFile::LoadResult read = ListFile::load(path);
    // Reset before the checks so later loads read the real file, as the last check shows.
    TextFile::setOpenerForTests({});

    QVERIFY(read.opened);
    // The read counts as incomplete, yet the lines taken before the failure stay: a active and b
    // pending.
    QVERIFY(!read.complete);
    QCOMPARE(read.active, "a");
    QCOMPARE(read.pending.texts(), QStringList{"b"});
    QVERIFY(ListFile::load(path).complete);
}

void TestListFile::unopenable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder") << "sub";
    QTest::newRow("missing") << "missing.txt";
}

void TestListFile::unopenable()
{
    QFETCH(QString, name);
    QDir(m_dir.path()).mkdir("sub");

    const ListFile::LoadResult read = ListFile::load(m_dir.filePath(name));
    QVERIFY(!read.opened);
    QCOMPARE(read.active, QString());
    QCOMPARE(read.pending.texts(), QStringList());
    QCOMPARE(read.memo, QString());
}

void TestListFile::binaryFileReads()
{
    QRandomGenerator random(932);
    QByteArray bytes(1 << 16, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    // A NUL byte in the first stretch, which must be kept as U+0000.
    bytes[10] = '\0';
    const QString path = m_dir.filePath("binary.bin");
    QVERIFY(putBytes(path, bytes));

    const TextFile::ReadResult read = TextFile::readLines(path);
    QVERIFY(read.opened);
    QVERIFY(read.complete);
    // Random bytes still read, to at least one line.
    QVERIFY(!read.lines.isEmpty());
    QVERIFY(read.lines.first().contains(QChar(0)));
}

void TestListFile::writersRefuseWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("FIFO") << "fifo.txt";
    QTest::newRow("link to a FIFO") << "link.txt";
}

// A save over a FIFO (or a device: a link to /dev/zero, saved by root, replaced the machine's
// /dev/zero) is refused like a folder in the way, and nothing on disk changes.
void TestListFile::writersRefuseWhatIsNotAFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath("fifo.txt");
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // A link to the FIFO, for the second row.
    QVERIFY(QFile::link(fifo, dir.filePath("link.txt")));
    const QString path = dir.filePath(name);

    const TextFile::Written result = TextFile::write(path, "new\r\n");

    QVERIFY(!result.ok());
    QCOMPARE(result.reason(), u"ファイルに書き込めませんでした。\r\n"_qs + path +
                                  u"\r\n通常のファイルではないため、書き込めません。"_qs);
    struct stat st
    {
    };
    // lstat, so the FIFO itself is looked at: it is still a FIFO and was not replaced by a regular
    // file.
    QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QCOMPARE(QFileInfo(dir.filePath("link.txt")).symLinkTarget(), fifo);
    // QDir::System lists the FIFO and the link that points at it.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System, QDir::Name),
             (QStringList{"fifo.txt", "link.txt"}));
}

void TestListFile::keepsPermissionBits_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read-only for everyone (root may still write)") << 0444;
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("others may read, group not") << 0604;
}

void TestListFile::keepsPermissionBits()
{
    QFETCH(int, mode);
    // A mode with no owner write bit (0444 here) is only writable by root.
    if (!(mode & 0200) && ::geteuid() != 0)
        QSKIP("only root writes a read-only file");
    const QString path = m_dir.filePath("mode.txt");
    // m_dir lasts across rows, so a read-only file from an earlier row is removed before writing.
    QFile::remove(path);
    QVERIFY(putBytes(path, "old\r\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

    const TextFile::Written result = TextFile::write(path, "new\r\n");

    QVERIFY2(result.ok(), qPrintable(result.reason()));
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    struct stat st
    {
    };
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    // Masked with 07777 so only the permission bits are compared, not the file type bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
}

// Runs step in a child process that is then killed; false when it ended any other way.
static bool killedWhile(const std::function<void()> &step)
{
    const pid_t child = fork();
    if (child == 0) {
        step();
        // Reached only when step returned, which counts as not killed; _exit ends the child
        // without running the parent's cleanup.
        _exit(3);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// A save killed between writing its temporary copy in full and putting it in the list's place
// leaves the copy under QSaveFile's name for it. The next save of the list clears exactly that.
void TestListFile::clearsTemporariesOfASaveThatDied()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("yotei.txt");
    QVERIFY(putBytes(path, "old\r\n"));
    // Names the user may have given files of his own, all older than the save that died.
    const QStringList others{"other.txt.AbCdEf", "yotei.txt.AbCdEfG", "yotei.txt.backup"};
    for (const QString &name : others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An hour old, older than the save that dies.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }

    QVERIFY(killedWhile([&] {
        // The journal exists before the temporary is made, as during a real save.
        const SaveJournal journal(QFileInfo(path).canonicalFilePath());
        // Named as QSaveFile names them: the list's name, a dot and six random letters.
        if (putBytes(path + ".QsWxYz", "new\r\n"))
            ::raise(SIGKILL);
    }));
    const QRegularExpression temporary("^yotei\\.txt\\.[A-Za-z]{6}$");
    // Two names match the pattern: the dead save's .QsWxYz and the user's .backup, six letters as
    // well; the listing afterwards shows that only the first goes.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(temporary).size(), 2);

    const TextFile::Written result = TextFile::write(path, "newer\r\n");

    QVERIFY2(result.ok(), qPrintable(result.reason()));
    QCOMPARE(fileBytes(path), QByteArray("newer\r\n"));
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files, QDir::Name),
        (QStringList{"other.txt.AbCdEf", "yotei.txt", "yotei.txt.AbCdEfG", "yotei.txt.backup"}));
    // The dead save's journal is gone too.
    QCOMPARE(stateFiles(), QStringList());
}

// A full disk fails the in-place write before any byte of the list changes.
void TestListFile::fullDiskInPlaceChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Others may enter, so the user without rights reaches the mount point.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString mountPoint = dir.filePath("small");
    QVERIFY(QDir().mkpath(mountPoint));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("no small file system can be mounted here (needs root)");
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });

    const QString path = QDir(mountPoint).filePath("list.txt");
    const QByteArray old = QByteArray(8000, 'o') + "\r\n";
    QVERIFY(putBytes(path, old));
    // Writable by everyone, so that user may rewrite it in place.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    {
        QFile filler(QDir(mountPoint).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // No temporary file can go beside the list: it is written in place.
    QVERIFY(::chmod(QFile::encodeName(mountPoint).constData(), 0555) == 0);

    // The state folder goes to the user who writes.
    makeStateFolder(true);
    const std::optional<bool> refused = runUnprivileged([&] {
        const TextFile::Written result = TextFile::write(path, QString(20000, u'n') + "\r\n");
        return !result.ok() && result.reason().endsWith(u"ディスクの空き容量が足りません。"_qs);
    });
    if (!refused)
        QSKIP("could not run as an unprivileged user");
    QVERIFY(*refused);
    // The list is byte for byte the old one, nothing sits beside it, and no journal remains.
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"filler", "list.txt"}));
    QCOMPARE(stateFiles(), QStringList());
}

void TestListFile::killedInPlaceWriteIsRepaired_data()
{
    QTest::addColumn<qint64>("stopAt");
    QTest::addColumn<bool>("editedSince");
    QTest::addColumn<QString>("after");
    // Bytes written when the writer dies: 1 stops after the first piece, -1 once all are in.
    QTest::newRow("cut after the first piece: the old list comes back") << 1LL << false << "old";
    QTest::newRow("killed once the new list was written: it stays") << -1LL << false << "new";
    QTest::newRow("cut, then the list rewritten by hand: the hand's version stays")
        << 1LL << true << "edited";
}

// A long list written in place, the writer killed mid-way: the next start puts it right, but only
// where the file is still as the cut left it. The old bytes of a file changed since are kept
// aside and told, never written over the user's own repair.
void TestListFile::killedInPlaceWriteIsRepaired()
{
    QFETCH(qint64, stopAt);
    QFETCH(bool, editedSince);
    QFETCH(QString, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    // 100000 items built from the pattern.
    const auto items = [](const QString &form) {
        QStringList texts;
        for (int i = 0; i < 100000; ++i)
            texts.append(form.arg(i));
        return texts;
    };
    const QByteArray old =
        TextFileCodec::encode(ListFile::compose("old", items(u"予定その%1"_qs), {})).bytes;
    const QString newText = ListFile::compose("new", items(u"新しい予定その%1"_qs), u"memo"_qs);
    const QByteArray replacement = TextFileCodec::encode(newText).bytes;
    // The old list is over 1 MiB and the new one longer, so the write takes several pieces and
    // grows the file.
    QVERIFY(old.size() > (1 << 20) && replacement.size() > old.size());
    QVERIFY(putBytes(path, old));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    // A folder the writer may not write in: the list is rewritten in place.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
    const auto writable =
        qScopeGuard([&] { ::chmod(QFile::encodeName(dir.path()).constData(), 0755); });
    makeStateFolder(true);

    // −1 becomes the full size: killed once every byte is in.
    const qint64 stop = stopAt < 0 ? replacement.size() : stopAt;
    QVERIFY(killedWhile([&] {
        constexpr uid_t nobody = 65534;
        // As root the child drops to the same user who repairs later; a failure there ends with 2,
        // which killedWhile counts as not killed.
        if (::geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        // Called with the bytes written so far; the writer kills itself once stop is reached.
        TextFile::write(path, newText, QStringLiteral("リストファイル"), [stop](qint64 written) {
            if (written >= stop)
                ::raise(SIGKILL);
        });
    }));
    const QByteArray left = fileBytes(path);
    // Only the row killed at the end leaves the new bytes.
    QCOMPARE(left == replacement, stopAt < 0);
    QVERIFY(left != old);
    const QByteArray edited = "edited by hand\r\n\r\n";
    if (editedSince) {
        // The file is overwritten by hand after the cut.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(edited), edited.size());
    }

    // The next start, as the user who saved.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const std::optional<bool> repairedAsExpected = runUnprivileged([&] {
        const SaveJournal::Repairs repairs = SaveJournal::repairInterrupted();
        const bool putBack = after == "old";
        // A list is reported repaired only when its old bytes went back.
        if (repairs.repaired != (putBack ? QStringList{canonical} : QStringList()))
            return false;
        if (!editedSince)
            return repairs.notices.empty();
        // A file changed since is left alone: one OldBytesKept notice for the list, pointing into
        // set-aside.
        return repairs.notices.size() == 1 &&
               repairs.notices.front().kind == StateNotice::Kind::OldBytesKept &&
               repairs.notices.front().list == canonical &&
               repairs.notices.front().path.startsWith(SaveJournal::folder() + "/set-aside/");
    });
    if (!repairedAsExpected)
        QSKIP("could not run as an unprivileged user");
    QVERIFY(*repairedAsExpected);

    const QByteArray expected = after == "old" ? old : after == "new" ? replacement : edited;
    QVERIFY(fileBytes(path) == expected);
    // Files only, so the copy in set-aside does not count here.
    QCOMPARE(stateFiles(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.txt"});
    if (editedSince) {
        // The old bytes wait aside, whole, for the user to take back by hand.
        const QStringList aside = QDir(SaveJournal::folder() + "/set-aside").entryList(QDir::Files);
        QCOMPARE(aside.size(), 1);
        // endsWith, since the copy set aside may hold more ahead of the old bytes.
        QVERIFY(fileBytes(SaveJournal::folder() + "/set-aside/" + aside.first()).endsWith(old));
    }
}

// Which states of a file a copy of its old bytes takes for a rewrite cut short: every block the
// old bytes' or the new ones', at any length a rewrite passes through. Anything else is a change.
void TestListFile::journalTellsACutFromAChange_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<int>("state");
    const qsizetype block = SaveJournal::Fingerprint::blockSize;
    // Old bytes fill 3 blocks and 100 bytes, new ones 4 blocks and 10.
    const QByteArray oldBytes = QByteArray(3 * block + 100, 'o');
    const QByteArray newBytes = QByteArray(4 * block + 10, 'n');
    // New bytes up to newUpTo, old bytes after, then NUL padding up to size or a cut at it.
    const auto mix = [&](qsizetype newUpTo, qsizetype size) {
        QByteArray bytes =
            newBytes.first(newUpTo) + oldBytes.sliced(std::min(newUpTo, oldBytes.size()));
        bytes = bytes.leftJustified(size, '\0', true);
        return bytes;
    };
    using State = SaveJournal::FileState;
    QTest::newRow("old bytes") << oldBytes << int(State::Untouched);
    QTest::newRow("new bytes") << newBytes << int(State::Finished);
    // The first block new and the rest old, at the old length: a rewrite cut short.
    QTest::newRow("first block new") << mix(block, oldBytes.size()) << int(State::Interrupted);
    // Old bytes padded with NUL to the new length: space reserved before any new byte.
    QTest::newRow("room reserved, nothing written yet")
        << mix(0, newBytes.size()) << int(State::Interrupted);
    QTest::newRow("all but the end new, room reserved")
        << mix(3 * block, newBytes.size()) << int(State::Interrupted);
    // One byte in the third block is neither old nor new.
    QByteArray handEdit = mix(block, oldBytes.size());
    handEdit[2 * block + 5] = 'x';
    QTest::newRow("a byte changed by hand") << handEdit << int(State::ChangedSince);
    // A file shorter than either version is a change.
    QTest::newRow("cut shorter than either") << oldBytes.first(block) << int(State::ChangedSince);
    // Blocks are judged one by one, so a single new block among old ones still reads as a rewrite.
    QTest::newRow("a new block in the middle of old ones")
        << QByteArray(oldBytes.first(block) + newBytes.sliced(block, block) +
                      oldBytes.sliced(2 * block))
        << int(State::Interrupted);
    QTest::newRow("empty") << QByteArray() << int(State::ChangedSince);
}

void TestListFile::journalTellsACutFromAChange()
{
    QFETCH(QByteArray, now);
    QFETCH(int, state);
    const qsizetype block = SaveJournal::Fingerprint::blockSize;
    const QByteArray oldBytes = QByteArray(3 * block + 100, 'o');
    const QByteArray newBytes = QByteArray(4 * block + 10, 'n');
    SaveJournal::Fingerprint fingerprint;
    // In pieces that do not follow the blocks.
    fingerprint.add(QByteArrayView(newBytes).first(7));
    fingerprint.add(QByteArrayView(newBytes).sliced(7));
    SaveJournal::OldBytes copy;
    copy.target = "/x/list.txt";
    copy.newSize = newBytes.size();
    // The copy holds the new size, a hash per block of the new bytes, and the old bytes whole.
    copy.newBlocks = fingerprint.blockHashes();
    copy.old = oldBytes;
    QCOMPARE(int(SaveJournal::stateOf(now, copy)), state);
}

// A copy of old bytes is used only when it is the user's own file, under the name of the file it
// names; anything else is moved aside and told, never written over a file.
void TestListFile::plantedJournalIsNotUsed_data()
{
    QTest::addColumn<QString>("plant");
    QTest::newRow("others may write it") << "mode";
    QTest::newRow("under another file's name") << "name";
    QTest::newRow("a link") << "link";
}

void TestListFile::plantedJournalIsNotUsed()
{
    QFETCH(QString, plant);
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    QVERIFY(putBytes(victim, "precious\r\n"));
    const QString canonical = QFileInfo(victim).canonicalFilePath();
    // The copy's name is the SHA-1 hex of the list's canonical path; the "name" row uses 40
    // letters, the same length but another name.
    const QString keyOfVictim = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha1).toHex());
    // Laid out as a copy of old bytes naming victim.txt, with bytes at the end that must never
    // reach it.
    const QByteArray copy = "zumok old bytes 2\n" +
                            QFile::encodeName(canonical).toPercentEncoding() + "\n3\n1\n" +
                            QByteArray(16, '0') + "\nplanted bytes";
    // Both names end in ".old".
    const QString name = (plant == "name" ? QString(40, u'a') : keyOfVictim) + ".old";
    const QString planted = QDir(SaveJournal::folder()).filePath(name);
    if (plant == "link") {
        // The copy lives outside the state folder; the folder holds only a link to it.
        QVERIFY(putBytes(dir.filePath("elsewhere"), copy));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), planted));
    } else {
        QVERIFY(putBytes(planted, copy));
        // 0666 lets others write the copy; the other rows give it 0600.
        QVERIFY(::chmod(QFile::encodeName(planted).constData(), plant == "mode" ? 0666 : 0600) ==
                0);
    }

    const SaveJournal::Repairs repairs = SaveJournal::repairInterrupted();

    // The list is untouched and nothing counts as repaired.
    QCOMPARE(fileBytes(victim), QByteArray("precious\r\n"));
    QVERIFY(repairs.repaired.isEmpty());
    QCOMPARE(repairs.notices.size(), std::size_t(1));
    QCOMPARE(repairs.notices.front().kind, StateNotice::Kind::Untrusted);
    // The copy is moved into set-aside under the same name, with one Untrusted notice.
    QCOMPARE(repairs.notices.front().path, SaveJournal::folder() + "/set-aside/" + name);
    // exists follows links and says false for a dangling one, so isSymLink checks that no link is
    // left either.
    QVERIFY(!QFileInfo::exists(planted) && !QFileInfo(planted).isSymLink());
    // Told once: the next start finds nothing.
    QVERIFY(SaveJournal::repairInterrupted().notices.empty());
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
