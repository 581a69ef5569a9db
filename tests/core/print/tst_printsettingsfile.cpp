/*
 * Tests the print settings file reader and writer. A file is CRLF-separated lines: key=value
 * settings, key：value flags, and multi-line sections opened by a bare key= line and closed by a
 * line starting with :end. parse and read apply lines over a given starting settings object and
 * report the line where reading stopped, if any. Writing the initial settings must match the
 * initial-settings.txt fixture byte for byte; other cases use files in a temporary directory owned
 * by the test object. Further cases check the accepted file names and that writing refuses a path
 * that is not a regular file.
 */
#include "TestFiles.h"
#include "core/print/PrintSettings.h"
#include "core/print/PrintSettingsFile.h"

#include "core/lists/SaveJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>

namespace {

using Outcome = PrintSettingsFile::ReadResult::Outcome;

// A fixed date makes every run build the same initial settings.
const QDate today(2008, 8, 15);

// One entry per setting, so that a failed comparison shows which setting differs.
QStringList describe(const PrintSettings &s)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    return QStringList{
        "title " + flag(s.titleOn) + " [" + s.title + "]",
        "date " + flag(s.dateOn) + " " + s.year + "/" + s.month + "/" + s.day,
        "free text " + flag(s.freeTextOn) + " [" + s.freeText + "]",
        "paper " + QString::number(s.paperSize),
        "top [" + s.topMargin + "] margin [" + s.margin + "] copies [" + s.copies + "]",
        "size " + PrintSettings::characterSizeText(s.characterSize),
        "density " + QString::number(s.blackDensity),
        "rules " + flag(s.rulesOn) + " check column " + flag(s.checkColumnOn),
        "fixed strings " + flag(s.fixedStringsOn) + " [" + s.fixedStrings + "]",
        "line spacing " + QString::number(s.lineSpacing),
        "spare rows [" + s.spareRows + "]",
    };
}

// The settings every parse case starts from; the free text is set so that a section read from
// the file shows whether it replaced it.
PrintSettings parseStart()
{
    PrintSettings settings = PrintSettings::initial("yotei.txt", today);
    settings.freeText = "old";
    return settings;
}

// Builds an expected result by applying one change to parseStart, so each row names only the
// settings it expects to differ.
PrintSettings changed(const std::function<void(PrintSettings &)> &change)
{
    PrintSettings settings = parseStart();
    change(settings);
    return settings;
}

// Every setting away from its initial value.
PrintSettings everythingChanged(const QDate &date)
{
    // The title holds a backslash path with Japanese text, so it differs from every initial title
    // used here.
    PrintSettings s = PrintSettings::initial("C:\\予定\\list.txt", date);
    s.titleOn = false;
    s.dateOn = false;
    s.freeTextOn = true;
    // An empty line inside and leading blanks on a line, both of which a section must carry
    // through unchanged.
    s.freeText = "line1\r\n\r\n  line2\r\n";
    // 4 is the last valid paper index.
    s.paperSize = 4;
    s.topMargin = "120";
    // A fractional margin checks that the writer keeps all 15 digits.
    s.margin = "3666.66666666667";
    s.copies = "0";
    s.characterSize = PrintSettings::CharacterSize::Small;
    s.blackDensity = 0;
    s.rulesOn = false;
    s.checkColumnOn = false;
    s.fixedStringsOn = false;
    s.fixedStrings = "x";
    s.lineSpacing = 3;
    s.spareRows = "-1";
    return s;
}

} // namespace

class TestPrintSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void writesInitialSettingsByteForByte();
    void readsEverySettingButTheDate();
    void roundTrip();
    void titleStaysOneLine();
    void parse_data();
    void parse();
    void readableName_data();
    void readableName();
    void readOutcomes();
    void writerRefusesWhatIsNotAFile();

private:
    // Created with the test object and removed with it; cases share it under distinct file names.
    QTemporaryDir m_dir;
    // QFINDTESTDATA gives an empty string when the fixture is not found, which the first test
    // checks before using it.
    const QString m_fixture = QFINDTESTDATA("initial-settings.txt");
};

void TestPrintSettingsFile::writesInitialSettingsByteForByte()
{
    QVERIFY(!m_fixture.isEmpty());
    const QString path = m_dir.filePath("saved.txt");
    const FileResult<> written =
        PrintSettingsFile::write(path, PrintSettings::initial("yotei.txt", today));
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    QCOMPARE(fileBytes(path), fileBytes(m_fixture));
}

void TestPrintSettingsFile::readsEverySettingButTheDate()
{
    const QDate otherDay(2026, 12, 13);
    // Starting from settings where everything differs shows that each setting is taken from the
    // fixture. The date is the exception: the result carries otherDay from the starting settings,
    // while the title comes back as the file's "yotei.txt".
    const PrintSettingsFile::ReadResult read =
        PrintSettingsFile::read(m_fixture, everythingChanged(otherDay));
    QCOMPARE(read.outcome, Outcome::Read);
    QCOMPARE(read.stoppedAtLine, std::nullopt);
    QCOMPARE(describe(read.settings), describe(PrintSettings::initial("yotei.txt", otherDay)));
}

void TestPrintSettingsFile::roundTrip()
{
    // An upper-case extension, which isReadableName accepts.
    const QString path = m_dir.filePath("roundtrip.TXT");
    PrintSettings saved = everythingChanged(today);
    saved.freeText = "\r\n\r\n" + saved.freeText;
    QVERIFY(PrintSettingsFile::write(path, saved).ok());

    const PrintSettingsFile::ReadResult read =
        PrintSettingsFile::read(path, PrintSettings::initial("yotei.txt", today));
    QCOMPARE(read.outcome, Outcome::Read);
    // Only the empty lines before the free text's first line are lost.
    PrintSettings expected = everythingChanged(today);
    QCOMPARE(describe(read.settings), describe(expected));
    // describe runs first so a mismatch names the differing setting; the full equality then covers
    // anything describe leaves out.
    QCOMPARE(read.settings, expected);
}

void TestPrintSettingsFile::titleStaysOneLine()
{
    // The title carries a line break followed by text shaped like a setting line.
    PrintSettings settings = PrintSettings::initial("a\r\n用紙サイズ=7", today);
    const QString text = PrintSettingsFile::compose(settings);
    // The title line ends right after "a" and the text keeps 23 line breaks, so the embedded break
    // does not add a line.
    QCOMPARE(text.count("\r\n"), 23);
    QVERIFY(text.contains("\r\nタイトル=a\r\n"));
}

void TestPrintSettingsFile::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<PrintSettings>("expected");
    QTest::addColumn<int>("stoppedAtLine"); // -1: read to the end

    using S = PrintSettings;
    QTest::newRow("copies 0 kept, nothing else changes")
        << QStringList{"部数=0"} << changed([](S &s) { s.copies = "0"; }) << -1;
    // Values are normalised by reading a leading number. Copies "abc" becomes "0", not "1":
    // parsing does not raise copies the way leaving the box does.
    QTest::newRow("numbers normalised")
        << QStringList{"上部=007", "左右部=12a", "予備出力=-2", "部数=abc"} << changed([](S &s) {
               s.topMargin = "7";
               s.margin = "12";
               s.spareRows = "-2";
               s.copies = "0";
           })
        << -1;
    // An out-of-range paper index stops parsing at that line (0-based). Neither it nor any later
    // line is applied.
    QTest::newRow("paper size out of range first: nothing read")
        << QStringList{"用紙サイズ=7", "部数=3"} << parseStart() << 0;
    QTest::newRow("paper size out of range last: earlier lines kept")
        << QStringList{"部数=3", "用紙サイズ=7"} << changed([](S &s) { s.copies = "3"; }) << 1;
    QTest::newRow("black density above 255") << QStringList{"黒濃度=10", "黒濃度=256"}
                                             << changed([](S &s) { s.blackDensity = 10; }) << 1;
    QTest::newRow("black density below 0") << QStringList{"黒濃度=-1"} << parseStart() << 0;
    QTest::newRow("line spacing above 3") << QStringList{"行間隔=4"} << parseStart() << 0;
    // A number beyond the double range stops parsing just like an out-of-range index.
    QTest::newRow("number beyond any box")
        << QStringList{"上部=" + QString(400, u'9')} << parseStart() << 0;
    // Index settings round half to even: 2.5 gives 2 and 127.5 gives 128. The spare rows text
    // keeps its fraction.
    QTest::newRow("indexes rounded half to even")
        << QStringList{"用紙サイズ=2.5", "黒濃度=127.5", "行間隔=2.5", "予備出力=0.5"}
        << changed([](S &s) {
               s.paperSize = 2;
               s.blackDensity = 128;
               s.lineSpacing = 2;
               s.spareRows = "0.5";
           })
        << -1;
    QTest::newRow("later line wins")
        << QStringList{"上部=100", "黒濃度=3", "上部=200"} << changed([](S &s) {
               s.topMargin = "200";
               s.blackDensity = 3;
           })
        << -1;
    // An empty title value clears the title. A flag with an unknown or empty value, and an unknown
    // size name, are skipped without stopping.
    QTest::newRow("empty title; unknown flag ignored")
        << QStringList{"タイトル=", "タイトル：多分", "罫線：", "文字サイズ=特大"}
        << changed([](S &s) { s.title = ""; }) << -1;
    // Flags use a full-width colon, unlike the = of value settings.
    QTest::newRow("flags and size")
        << QStringList{"タイトル：なし",   "日付：なし",       "フリーテキスト：出力", "罫線：なし",
                       "チェック欄：なし", "定型文字列：なし", "文字サイズ=大"}
        << changed([](S &s) {
               s.titleOn = false;
               s.dateOn = false;
               s.freeTextOn = true;
               s.rulesOn = false;
               s.checkColumnOn = false;
               s.fixedStringsOn = false;
               s.characterSize = S::CharacterSize::Large;
           })
        << -1;
    // Empty lines at the start of a section are dropped. The remaining lines are joined with CRLF,
    // so a, "", b, "" becomes "a\r\n\r\nb\r\n".
    QTest::newRow("section drops leading empty lines, keeps inner ones")
        << QStringList{"フリーテキスト=", "", "", "a", "", "b", "", ":end"}
        << changed([](S &s) { s.freeText = "a\r\n\r\nb\r\n"; }) << -1;
    QTest::newRow("empty section empties the text") << QStringList{"フリーテキスト=", "", ":end"}
                                                    << changed([](S &s) { s.freeText = ""; }) << -1;
    // Inside a section every line is text, so setting-shaped lines there change nothing else.
    QTest::newRow("setting lines inside a section are text")
        << QStringList{"定型文字列=", "部数=5", "用紙サイズ=9", ":end"}
        << changed([](S &s) { s.fixedStrings = "部数=5\r\n用紙サイズ=9"; }) << -1;
    // Any line starting with :end closes a section, so reading resumes and the copies line after
    // it applies.
    QTest::newRow(":end matched as a prefix")
        << QStringList{"定型文字列=", "x", ":endless", "部数=5"} << changed([](S &s) {
               s.fixedStrings = "x";
               s.copies = "5";
           })
        << -1;
    // A section without an :end changes nothing, and this is not reported as a stop.
    QTest::newRow("unclosed section changes nothing")
        << QStringList{"フリーテキスト=", "a"} << parseStart() << -1;
    QTest::newRow(":end outside a section ignored")
        << QStringList{":end", "部数=2"} << changed([](S &s) { s.copies = "2"; }) << -1;
    QTest::newRow("section start must be the whole line")
        << QStringList{"フリーテキスト=x", "a", ":end"} << parseStart() << -1;
    // A key counts only at the very start of the line and directly before =; a blank or other text
    // anywhere breaks the match.
    QTest::newRow("keys must start the line")
        << QStringList{" 部数=5", "x部数=5", "部数 =5"} << parseStart() << -1;
}

void TestPrintSettingsFile::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(PrintSettings, expected);
    QFETCH(int, stoppedAtLine);

    const PrintSettingsFile::ParseResult result = PrintSettingsFile::parse(lines, parseStart());
    QCOMPARE(describe(result.settings), describe(expected));
    // value_or(-1) maps "read to the end" onto the column's -1.
    QCOMPARE(result.stoppedAtLine.value_or(-1), stoppedAtLine);
}

void TestPrintSettingsFile::readableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readable");

    // A name is readable when it ends in .txt in any letter case; the extension alone is enough,
    // while bare "txt" is not.
    QTest::newRow("lower case") << "/a/印刷設定データ.txt" << true;
    QTest::newRow("upper case") << "/a/B.TXT" << true;
    QTest::newRow("mixed case") << "/a/b.tXt" << true;
    QTest::newRow("only the extension") << ".txt" << true;
    QTest::newRow("other extension") << "/a/b.text" << false;
    QTest::newRow("txt not last") << "/a/b.txt.bak" << false;
    QTest::newRow("no dot") << "/a/btxt" << false;
    QTest::newRow("short") << "txt" << false;
}

void TestPrintSettingsFile::readableName()
{
    QFETCH(QString, path);
    QFETCH(bool, readable);
    QCOMPARE(PrintSettingsFile::isReadableName(path), readable);
}

void TestPrintSettingsFile::readOutcomes()
{
    const PrintSettings start = PrintSettings::initial("yotei.txt", today);
    const QByteArray stopping = QString("部数=3\r\n用紙サイズ=9\r\n部数=4\r\n").toUtf8();

    const QString otherName = m_dir.filePath("settings.dat");
    // A name without .txt is refused, and the settings come back as given.
    QVERIFY(putBytes(otherName, "部数=3\r\n"));
    const PrintSettingsFile::ReadResult refused = PrintSettingsFile::read(otherName, start);
    QCOMPARE(refused.outcome, Outcome::NameRefused);
    QCOMPARE(refused.settings, start);

    // A readable name that cannot be opened gives NotOpened with the settings unchanged.
    const PrintSettingsFile::ReadResult missing =
        PrintSettingsFile::read(m_dir.filePath("missing.txt"), start);
    QCOMPARE(missing.outcome, Outcome::NotOpened);
    QCOMPARE(missing.settings, start);

    const QString stoppingPath = m_dir.filePath("stopping.txt");
    QVERIFY(putBytes(stoppingPath, stopping));
    const PrintSettingsFile::ReadResult stopped = PrintSettingsFile::read(stoppingPath, start);
    QCOMPARE(stopped.outcome, Outcome::Stopped);
    QCOMPARE(stopped.stoppedAtLine, 1);
    PrintSettings expected = start;
    expected.copies = "3";
    QCOMPARE(stopped.settings, expected);
}

// Saved over a FIFO, the settings would replace it with a file; the writer takes regular files
// only.
void TestPrintSettingsFile::writerRefusesWhatIsNotAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Points SaveJournal's folder into this test's temporary directory.
    SaveJournal::setFolderForTests(dir.filePath("state"));
    const QString fifo = dir.filePath("settings.txt");
    // mkfifo is POSIX, so this test needs a POSIX system; it creates a named pipe where the
    // settings file would go.
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    const FileResult<> result =
        PrintSettingsFile::write(fifo, PrintSettings::initial("yotei.txt", today));

    QVERIFY(!result.ok());
    // The check matches only the end of the reason, the message that the target is not a regular
    // file.
    QVERIFY2(
        result.reason().endsWith(QStringLiteral("通常のファイルではないため、書き込めません。")),
        qPrintable(result.reason()));
    struct stat st
    {
    };
    // lstat, which does not follow links, confirms the path is still a FIFO after the refused
    // write.
    QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

QTEST_APPLESS_MAIN(TestPrintSettingsFile)
#include "tst_printsettingsfile.moc"
