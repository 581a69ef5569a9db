/*
 * Checks the today's-events lookup: the date forms tried for a day, and how matching lines of an
 * events file are grouped into boxes of at most five events under a heading. It also checks that
 * readBoxes reads a real file in several encodings, follows a link, and gives no boxes for paths
 * it cannot read as a regular file. All cases use one day, so the heading helper is fixed to that
 * day.
 */
#include "TestFiles.h"
#include "core/lists/TextFileCodec.h"
#include "core/texts/TodaysEvents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The heading that every box starts with for the tested day, ending in CR LF.
const QString heading = QStringLiteral("【2026年1月5日】今日は何の日？\r\n");

// Returns the prefix followed by 1, 2, … count: ("5\t", 3) gives "5\t1", "5\t2" and "5\t3".
QStringList numbered(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(prefix + QString::number(i));
    return lines;
}

QString box(const QStringList &events)
{
    // Each event, empty ones included, becomes its own CR-LF-terminated line after the heading.
    QString text = heading;
    for (const QString &event : events)
        text += event + QStringLiteral("\r\n");
    return text;
}

} // namespace

class TestTodaysEvents : public QObject
{
    Q_OBJECT

private slots:
    void dateForms();
    void boxes_data();
    void boxes();
    void readFile_data();
    void readFile();
    void notAFile_data();
    void notAFile();

private:
    // One temporary directory serves every slot, so files made in one row remain for the next.
    QTemporaryDir m_dir;
};

void TestTodaysEvents::dateForms()
{
    // 5 January 2026: the order in which the forms are tried, each with its tab.
    QCOMPARE(TodaysEvents::dateForms(QDate(2026, 1, 5)),
             QStringList({"2026/1/5\t", "1/5\t", "2026年1月5日\t", "1月5日\t", "5日\t", "5\t"}));
}

void TestTodaysEvents::boxes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("every year by month and day")
        << QStringList{"1/5\tいちごの日"} << QStringList{box({"いちごの日"})};
    // Matches keep file order, not the order in which forms are tried, and the sixth one opens a
    // second box.
    QTest::newRow("all six forms, in file order, five to a box")
        << QStringList{"5\tf", "5日\te", "1月5日\td", "2026年1月5日\tc", "1/5\tb", "2026/1/5\ta"}
        << QStringList{box({"f", "e", "d", "c", "b"}), box({"a"})};
    // None of these match: leading zeros, a space instead of the tab, another day, another year.
    QTest::newRow("leading zeros, a space for the tab, other days")
        << QStringList{"01/05\tx", "2026/1/5 x",  "2026/01/05\tx",    "1/15\tx",
                       "15\tx",    "2025/1/5\tx", "2026年1月15日\tx", "1/6\tx"}
        << QStringList();
    // A leading space or tab keeps a line from matching. After the tab, every tab and space of the
    // remainder disappears, so "\t  y\tz  " gives "yz".
    QTest::newRow("the line is matched as it stands")
        << QStringList{" 1/5\tx", "\t5\tx", "1/5\t\t  y\tz  "} << QStringList{box({"yz"})};
    // "/memo" ends nothing here; the line after it still matches.
    QTest::newRow("no memo section in this file")
        << QStringList{"1/5\ta", "/memo", "5\tb"} << QStringList{box({"a", "b"})};
    // An event of spaces only becomes empty but still takes a place in the box.
    QTest::newRow("empty event still counts")
        << QStringList{"1/5\t", "5日\t   ", "5\tz"} << QStringList{box({"", "", "z"})};
    // A sixth match opens a second box even when it is empty, while exactly five matches leave no
    // trailing empty box.
    QTest::newRow("empty sixth event gets its own box")
        << (numbered("5\t", 5) << "1/5\t") << QStringList{box(numbered("", 5)), box({""})};
    QTest::newRow("exactly five, then an unrelated line")
        << (numbered("5\t", 5) << "6\tx") << QStringList{box(numbered("", 5))};
    // Twelve matches split into 5, 5 and 2; the numbers are the events, since "5日\t" is the date
    // form.
    QTest::newRow("twelve: 5, 5 and 2")
        << numbered("5日\t", 12)
        << QStringList{box(numbered("", 5)), box({"6", "7", "8", "9", "10"}), box({"11", "12"})};
    // Blank and comment lines are simply lines that do not match.
    QTest::newRow("nothing for today") << QStringList{"1/6\tx", "", "# comment"} << QStringList();
    QTest::newRow("empty file") << QStringList() << QStringList();
}

void TestTodaysEvents::boxes()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(TodaysEvents::boxes(lines, QDate(2026, 1, 5)), expected);
}

void TestTodaysEvents::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");

    // Of three lines, two match the day, and every encoding must give those same two events in one
    // box.
    const QString text = QStringLiteral("1/5\t七草の準備\r\n1/6\tx\r\n2026年1月5日\t仕事始め\r\n");
    const QStringList events{"七草の準備", "仕事始め"};
    // The code page 932 bytes come from the program's own TextFileCodec.
    QTest::newRow("code page 932") << TextFileCodec::encode(text).bytes << events;
    QTest::newRow("UTF-8 with LF") << QString(text).remove(u'\r').toUtf8() << events;
    QTest::newRow("UTF-8 with byte order mark") << ("\xEF\xBB\xBF" + text.toUtf8()) << events;
    // Code page 932 reads these bytes cleanly too, and they end as the program's lists end; the
    // events file is not a list, so that shape counts for nothing.
    QTest::newRow("UTF-8 ending with an empty CR LF line")
        << QStringLiteral("1/5\t仕事始め\r\n1/6\tx\r\n5日\t初詣\r\n\r\n").toUtf8()
        << QStringList{"仕事始め", "初詣"};
}

void TestTodaysEvents::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, events);
    // Every row writes the same file name, replacing the previous row's bytes.
    const QString path = m_dir.filePath(TodaysEvents::fileName());
    QVERIFY(putBytes(path, bytes));
    const QStringList expected = {box(events)};
    QCOMPARE(TodaysEvents::readBoxes(path, QDate(2026, 1, 5)), expected);

    // A link to the file is followed.
    const QString link = m_dir.filePath(QStringLiteral("link.txt"));
    // QFile::link does not overwrite an existing entry, so the previous row's link is removed
    // first.
    QFile::remove(link);
    QVERIFY(QFile::link(path, link));
    QCOMPARE(TodaysEvents::readBoxes(link, QDate(2026, 1, 5)), expected);
}

void TestTodaysEvents::notAFile_data()
{
    QTest::addColumn<QString>("path");

    // These paths are made while the rows are built, inside the shared directory.
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    QDir().mkpath(folder);
    // Reading it would wait for a writer for ever.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString dangling = m_dir.filePath(QStringLiteral("dangling"));
    // A link to a name that is never created.
    QFile::link(m_dir.filePath(QStringLiteral("gone")), dangling);

    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.txt"));
    QTest::newRow("folder") << folder;
    QTest::newRow("pipe") << fifo;
    QTest::newRow("dangling link") << dangling;
    // A regular file whose first read fails (nothing is mapped at address 0).
    QTest::newRow("read error") << QStringLiteral("/proc/self/mem");
}

void TestTodaysEvents::notAFile()
{
    QFETCH(QString, path);
    // Each such path gives an empty list, without waiting on the path.
    QCOMPARE(TodaysEvents::readBoxes(path, QDate(2026, 1, 5)), QStringList());
}

QTEST_APPLESS_MAIN(TestTodaysEvents)
#include "tst_todaysevents.moc"
