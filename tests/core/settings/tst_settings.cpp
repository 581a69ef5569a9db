#include "core/geometry/ButtonLayout.h"
#include "core/settings/CommandLine.h"
#include "core/menu/MenuName.h"
#include "core/settings/OptionString.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/SettingsTable.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(OptionString::pack(OptionString::unpack(stored)), written);
    }

    void packSkipsGroupsWithoutSelection()
    {
        OptionString::Selection selection{0, -1, 2, 1, 0, 1, 0};
        QCOMPARE(OptionString::pack(selection), QStringLiteral("132121"));
    }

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
        QTEST(int(parsed.switches.count(CommandLine::Switch::WideMode)), "wide");
        QTEST(int(parsed.switches.count(CommandLine::Switch::NoRegistry)), "noRegistry");
    }

    void buttonLayout()
    {
        const ButtonLayout four = ButtonLayout::compute(4830, 4);
        QCOMPARE(four.width, 1095);
        QCOMPARE(four.lefts, (std::array<int, 4>{90, 1275, 2460, 3645}));
        const ButtonLayout five = ButtonLayout::compute(4830, 5);
        QCOMPARE(five.width, 876);
        QCOMPARE(five.lefts[3], 4830 - 876 - 90);
        QVERIFY(five.lefts[0] > 90);
    }

    void emptyStoreGivesDefaults()
    {
        QTemporaryDir dir;
        const StoredSettings read = SettingsStore(dir.filePath("none.conf")).read();
        QVERIFY(!read.left && !read.top);
        QCOMPARE(read.cradleTop, qint16(0));
        QCOMPARE(read.optionString, QStringLiteral("111212"));
        for (const auto &entry : SettingsTable::switches())
            QCOMPARE(read.switches.value(entry.key), std::optional(entry.defaultOn));
    }

    void roundTripAndRemoval()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("zumok.conf"));
        StoredSettings settings;
        settings.left = 1200;
        settings.top = -300;
        settings.cradleTop = -5;
        settings.cradleLeft = 32767;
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

        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[onoff]"));
        QVERIFY(text.contains("saizen=False"));
        QVERIFY(text.contains("[WinPos]"));
        file.close();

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
        file.write("[WinPos]\nLeft=abc\nTop=12.6\ncradlepost=40000\ncradleposl=x\n"
                   "[onoff]\nsaizen=maybe\ntaima=True\nusekinouw=0\n\x01\xff garbage line\n");
        file.close();
        const StoredSettings read = SettingsStore(path).read();
        // A position that is not a number leaves the window where it was designed to stand.
        QCOMPARE(read.left, std::optional(SettingsTable::designedLeft));
        QCOMPARE(read.top, std::optional(13));
        QCOMPARE(read.cradleTop, qint16(0));
        QCOMPARE(read.cradleLeft, qint16(0));
        QCOMPARE(read.switches.value(MenuName::saizen), std::optional<bool>());
        QCOMPARE(read.switches.value(MenuName::taima), std::optional(true));
        QCOMPARE(read.switches.value(MenuName::usekinouw), std::optional(false));
    }

    // A FIFO in the settings file's place would block the start for ever; it is left alone.
    void onlyARegularFileIsTheStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zumok.conf");
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const SettingsStore store(path);
        const StoredSettings read = store.read();
        QVERIFY(!read.left && !read.top);
        QCOMPARE(read.optionString, SettingsTable::optionStringDefault);
        QCOMPARE(read.switches.value(MenuName::saizen), std::optional(true));
        StoredSettings changed = read;
        changed.left = 100;
        store.write(changed);
        store.removeAll();
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
