/*
 * Qt Test cases for the settings code: how unpack and pack normalise option strings, how
 * command-line switches are counted, where buttons are laid out, and how SettingsStore reads,
 * writes and removes its INI-style file. Each store case uses a file of its own under a fresh
 * QTemporaryDir, so no state passes between cases. Some cases write raw bytes first, to show what
 * read makes of damaged or foreign input. Others read the written file back through QSettings, to
 * see exactly what write put there.
 */
#include "core/geometry/ButtonLayout.h"
#include "core/menu/MenuName.h"
#include "core/settings/CommandLine.h"
#include "core/settings/OptionString.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/SettingsTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // The rows show that the seven groups default to 1,1,1,2,1,2,1: a lone "2" comes back as
    // "2112121". Every row comes back with seven digits, so the six-digit "111212" gains a
    // seventh. A letter counts as a digit that no group has, so "1x3" keeps 1 and 3 on either side
    // of the default 1.
    void optionString_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("default") << "111212"
                                 << "1112121";
        QTest::newRow("all seven") << "2363253"
                                   << "2363253";
        QTest::newRow("short string takes defaults") << "2"
                                                     << "2112121";
        QTest::newRow("empty") << ""
                               << "1112121";
        // A digit its group does not have falls back to that group's default, in place.
        QTest::newRow("out of range") << "9111111"
                                      << "1111111";
        QTest::newRow("letter") << "1x3"
                                << "1132121";
        QTest::newRow("zero") << "0"
                              << "1112121";
    }
    void optionString()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        // The string goes through unpack first, so the written form shows what unpack kept of each
        // digit.
        QCOMPARE(OptionString::pack(OptionString::unpack(stored)), written);
    }

    void packSkipsGroupsWithoutSelection()
    {
        // The selection holds zero-based choices, each written one higher: 0 becomes "1" and 2
        // becomes "3". The -1 in the second group writes no character at all, so seven groups give
        // six digits.
        OptionString::Selection selection{0, -1, 2, 1, 0, 1, 0};
        QCOMPARE(OptionString::pack(selection), QStringLiteral("132121"));
    }

    // The rows show that parsing keeps the switches read before the first text it cannot take, and
    // reads nothing after that text. With a tab, /widemode counts once and /noregistry not at all;
    // "/noregistry x" counts the switch but is invalid.
    void commandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("wide");
        QTest::addColumn<int>("noRegistry");
        QTest::newRow("empty") << "" << true << 0 << 0;
        QTest::newRow("spaces only") << "   " << true << 0 << 0;
        QTest::newRow("both") << "/widemode /noregistry" << true << 1 << 1;
        QTest::newRow("no spaces between") << "/widemode/noregistry" << true << 1 << 1;
        // A repeated switch is counted each time it appears, so "twice wide" gives 2.
        QTest::newRow("twice wide") << "/widemode /widemode" << true << 2 << 0;
        QTest::newRow("capitals") << "/WIDEMODE" << false << 0 << 0;
        QTest::newRow("hyphen") << "-widemode" << false << 0 << 0;
        QTest::newRow("tab between") << "/widemode\t/noregistry" << false << 1 << 0;
        QTest::newRow("cut short") << "/widemod" << false << 0 << 0;
        QTest::newRow("valid then junk") << "/noregistry x" << false << 0 << 1;
    }
    void commandLine()
    {
        QFETCH(QString, text);
        const CommandLine parsed = CommandLine::parse(text);
        QTEST(parsed.valid, "valid");
        // The switches container keeps repeats, so counts are compared rather than mere presence.
        QTEST(int(parsed.switches.count(CommandLine::Switch::WideMode)), "wide");
        QTEST(int(parsed.switches.count(CommandLine::Switch::NoRegistry)), "noRegistry");
    }

    void buttonLayout()
    {
        // With four buttons, the margins and gaps are all 90: 90 + 4·1095 + 3·90 = 4830, and each
        // left is the previous one plus 1095 + 90.
        const ButtonLayout four = ButtonLayout::compute(4830, 4);
        QCOMPARE(four.width, 1095);
        QCOMPARE(four.lefts, (std::array<int, 4>{90, 1275, 2460, 3645}));
        // Five buttons share the same 4380 of button width as four (5·876 = 4·1095). The button at
        // index 3 ends 90 from the right edge, and the first one starts past the 90 margin.
        const ButtonLayout five = ButtonLayout::compute(4830, 5);
        QCOMPARE(five.width, 876);
        QCOMPARE(five.lefts[3], 4830 - 876 - 90);
        QVERIFY(five.lefts[0] > 90);
    }

    void emptyStoreGivesDefaults()
    {
        QTemporaryDir dir;
        // The path names a file that is never created, so read works on nothing stored.
        const StoredSettings read = SettingsStore(dir.filePath("none.conf")).read();
        // A missing file gives absent positions, not zero; the cradle places fall to 0.
        QVERIFY(!read.left && !read.top);
        QCOMPARE(read.cradleTop, qint16(0));
        // The default option string is read in its six-digit form, while pack writes seven.
        QCOMPARE(read.optionString, QStringLiteral("111212"));
        // Each switch of the table is present with its own default, not merely absent.
        for (const auto &entry : SettingsTable::switches())
            QCOMPARE(read.switches.value(entry.key), std::optional(entry.defaultOn));
    }

    void roundTripAndRemoval()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("zumok.conf"));
        StoredSettings settings;
        // These are values at the edges: a negative top and the largest qint16 for the cradle's
        // left, so truncation or sign loss would show.
        settings.left = 1200;
        settings.top = -300;
        settings.cradleTop = -5;
        settings.cradleLeft = 32767;
        // Every switch is flipped from its default, so a read that fell back to defaults could not
        // pass.
        for (const auto &entry : SettingsTable::switches())
            settings.switches.insert(entry.key, !entry.defaultOn);
        settings.optionString = QStringLiteral("2363253");
        store.write(settings);
        const StoredSettings read = store.read();
        QCOMPARE(read.left, std::optional(1200));
        QCOMPARE(read.top, std::optional(-300));
        QCOMPARE(read.cradleTop, qint16(-5));
        QCOMPARE(read.cradleLeft, qint16(32767));
        QCOMPARE(read.switches, settings.switches);
        QCOMPARE(read.optionString, settings.optionString);

        // The raw file text is checked as well: the sections are named [onoff] and [WinPos], and
        // booleans are spelled False. Since saizen was flipped, this also shows that its default
        // is on.
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[onoff]"));
        QVERIFY(text.contains("saizen=False"));
        QVERIFY(text.contains("[WinPos]"));
        file.close();

        // removeAll deletes the file; a second call with no file left must not fail or create one.
        store.removeAll();
        QVERIFY(!QFile::exists(store.filePath()));
        store.removeAll(); // nothing stored is no error
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void badValuesFallBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zumok.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each value is damaged in its own way. The final line of control bytes must not stop read
        // from returning what came before it.
        file.write("[WinPos]\nLeft=abc\nTop=12.6\ncradlepost=40000\ncradleposl=x\n"
                   "[onoff]\nsaizen=maybe\ntaima=True\nusekinouw=0\n\x01\xff garbage line\n");
        file.close();
        const StoredSettings read = SettingsStore(path).read();
        // A position that is not a number leaves the window where it was designed to stand.
        QCOMPARE(read.left, std::optional(SettingsTable::designedLeft));
        // Top=12.6 is rounded to 13 rather than rejected.
        QCOMPARE(read.top, std::optional(13));
        // 40000 does not fit a qint16 and "x" is no number, so both cradle places fall to 0.
        // cradlepost is read into cradleTop and cradleposl into cradleLeft.
        QCOMPARE(read.cradleTop, qint16(0));
        QCOMPARE(read.cradleLeft, qint16(0));
        // An unreadable "maybe" leaves the switch with no value, unlike a missing file, which
        // gives every switch its default. "0" reads as false.
        QCOMPARE(read.switches.value(MenuName::saizen), std::optional<bool>());
        QCOMPARE(read.switches.value(MenuName::taima), std::optional(true));
        QCOMPARE(read.switches.value(MenuName::usekinouw), std::optional(false));
    }

    // The ratio the places were stored at; a file from before it was kept, or one that names no
    // screen's ratio, was written at 1.
    void pixelRatioAsStored_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("ratio");
        // Zero, negative, 1e300 and nan all read as 1, while 2 and 1.25 are kept as written.
        QTest::newRow("absent") << QByteArray() << 1.0;
        QTest::newRow("two") << QByteArray("PixelRatio=2\n") << 2.0;
        QTest::newRow("fraction") << QByteArray("PixelRatio=1.25\n") << 1.25;
        QTest::newRow("zero") << QByteArray("PixelRatio=0\n") << 1.0;
        QTest::newRow("negative") << QByteArray("PixelRatio=-2\n") << 1.0;
        QTest::newRow("huge") << QByteArray("PixelRatio=1e300\n") << 1.0;
        QTest::newRow("not a number") << QByteArray("PixelRatio=nan\n") << 1.0;
    }
    void pixelRatioAsStored()
    {
        QFETCH(QByteArray, line);
        QFETCH(double, ratio);
        QTemporaryDir dir;
        const QString path = dir.filePath("zumok.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WinPos]\nLeft=9000\n" + line);
        file.close();
        const StoredSettings read = SettingsStore(path).read();
        QCOMPARE(read.pixelRatio, ratio);
        // The place comes back as the stored 9000 whatever the ratio, so read converts nothing;
        // conversion is left to atPixelRatio.
        QCOMPARE(read.left, std::optional(9000));
    }

    // The same spot of the screen at another ratio: half the twips at twice the ratio. A cradle
    // that would leave the 16-bit range keeps its nearest end.
    void placesAtAnotherPixelRatio_data()
    {
        // Going from 1 to 2 halves each place: 9000 becomes 4500 and -46 becomes -23. Going from 2
        // to 1, the cradle's 20000 would become 40000 and -20000 would become -40000, so they stop
        // at 32767 and -32768. Going from 1.5 to 1 multiplies by 1.5: 1001 gives 1501.5, written
        // as 1502.
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QList<int>>("stored"); // left, top, cradle left, cradle top
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("same ratio")
            << 2.0 << 2.0 << QList<int>{9000, -900, 120, -45} << QList<int>{9000, -900, 120, -45};
        QTest::newRow("96 dpi to 192 dpi")
            << 1.0 << 2.0 << QList<int>{9000, -900, 120, -46} << QList<int>{4500, -450, 60, -23};
        QTest::newRow("192 dpi to 96 dpi") << 2.0 << 1.0 << QList<int>{4500, 300, 20000, -20000}
                                           << QList<int>{9000, 600, 32767, -32768};
        QTest::newRow("fractional")
            << 1.5 << 1.0 << QList<int>{3000, 1001, 10, 0} << QList<int>{4500, 1502, 15, 0};
    }
    void placesAtAnotherPixelRatio()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, expected);
        StoredSettings settings;
        settings.pixelRatio = from;
        settings.left = stored[0];
        settings.top = stored[1];
        settings.cradleLeft = qint16(stored[2]);
        settings.cradleTop = qint16(stored[3]);
        const StoredSettings moved = settings.atPixelRatio(to);
        QCOMPARE(moved.pixelRatio, to);
        QCOMPARE((QList<int>{*moved.left, *moved.top, moved.cradleLeft, moved.cradleTop}),
                 expected);
        settings.left.reset();
        QVERIFY(!settings.atPixelRatio(to).left); // absent stays absent: centred
    }

    // Every place in the file is at the ratio written with them: a window place an earlier run
    // left at another ratio, and not written now, is brought to it; one at the same ratio, or one
    // written now, stays as it is.
    void placesWrittenAtOneRatio_data()
    {
        // A file with no PixelRatio counts as ratio 1, so writing at 2 halves its 9000 and 4500.
        // "Left=abc" at an unchanged ratio stays "abc", so a place is rewritten only when it must
        // move. A Left given to write is stored as given (300), while the untouched Top is still
        // converted. With nothing stored, only PixelRatio gets a value.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<std::optional<int>>("left");
        QTest::addColumn<QStringList>("expected"); // Left, Top, PixelRatio
        QTest::newRow("old file, written at 2")
            << QByteArray("Left=9000\nTop=4500\n") << 2.0 << std::optional<int>()
            << QStringList{"4500", "2250", "2"};
        QTest::newRow("at 2, written at 1")
            << QByteArray("Left=4500\nTop=2250\nPixelRatio=2\n") << 1.0 << std::optional<int>()
            << QStringList{"9000", "4500", "1"};
        QTest::newRow("same ratio") << QByteArray("Left=abc\nTop=2250\nPixelRatio=2\n") << 2.0
                                    << std::optional<int>() << QStringList{"abc", "2250", "2"};
        QTest::newRow("left given") << QByteArray("Left=9000\nTop=4500\n") << 2.0
                                    << std::optional(300) << QStringList{"300", "2250", "2"};
        QTest::newRow("nothing stored")
            << QByteArray() << 2.0 << std::optional<int>() << QStringList{"", "", "2"};
    }
    void placesWrittenAtOneRatio()
    {
        QFETCH(QByteArray, before);
        QFETCH(double, ratio);
        QFETCH(std::optional<int>, left);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("zumok.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WinPos]\n" + before);
        file.close();
        StoredSettings settings;
        settings.pixelRatio = ratio;
        settings.left = left;
        SettingsStore(path).write(settings);
        // The result is read back with QSettings rather than SettingsStore, so the raw text values
        // are compared; a missing key gives an empty string.
        const QSettings written(path, QSettings::IniFormat);
        QStringList values;
        for (const char *key : {"WinPos/Left", "WinPos/Top", "WinPos/PixelRatio"})
            values << written.value(QLatin1String(key)).toString();
        QCOMPARE(values, expected);
    }

    // A FIFO in the settings file's place would block the start for ever; it is left alone.
    void onlyARegularFileIsTheStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zumok.conf");
        // mkfifo makes a named pipe at the settings path. Checking that it succeeded keeps the
        // case from passing on an ordinary missing file.
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const SettingsStore store(path);
        // Reading skips the pipe and gives the defaults: no position, the default option string
        // and saizen on.
        const StoredSettings read = store.read();
        QVERIFY(!read.left && !read.top);
        QCOMPARE(read.optionString, SettingsTable::optionStringDefault);
        QCOMPARE(read.switches.value(MenuName::saizen), std::optional(true));
        StoredSettings changed = read;
        changed.left = 100;
        store.write(changed);
        store.removeAll();
        // After write and removeAll, the pipe still exists and is still not a regular file: it was
        // neither replaced nor deleted.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
