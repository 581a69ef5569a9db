/*
 * Checks Options, the set of marked menu entries behind the typed settings, and its round trip
 * through SettingsStore. Each typed setter must mark exactly its one entry and emit changed once,
 * while marking that entry directly must make the typed getter report the value. Entries of a
 * group hold at most one choice, and a name that is no option throws std::out_of_range. The file
 * test writes bytes to a temporary file, reads them into a fresh Options, compares the marked
 * entries, then writes them back and compares the bytes.
 */
#include "TestRows.h"
#include "core/appearance/ColorSchemes.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/MenuName.h"
#include "core/schedule/CountingMethod.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/StoredSettings.h"
#include "core/texts/StartupMessage.h"
#include "core/timer/AfterNotification.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// Lists marked entries in the order of Options::entries(), not the order they were set, which is
// why the file test sorts both lists before comparing.
QStringList markedEntries(const Options &options)
{
    QStringList marked;
    for (const QString &entry : Options::entries()) {
        if (options.isMarked(entry))
            marked.append(entry);
    }
    return marked;
}

// One typed option: set moves it to a value that marks entry, and holds checks through the typed
// getter that entry stands for that value.
struct TypedRow
{
    QString name;
    QString entry; // the one entry the option marks
    std::function<void(Options &)> set;
    std::function<bool(const Options &)> holds;
};

// A settings file as the program writes it at shutdown; unread keys and values of other
// programs are not part of it.
struct FileRow
{
    QString name;
    // Written verbatim to a temporary file before it is read.
    QByteArray stored;
    QStringList marked;   // entries marked once it is read
    QByteArray written{}; // written back at shutdown; empty: the stored bytes again
};

// Differs from defaultsWritten in most keys and adds Left and Top; its row gives no written bytes,
// so the file must come back byte for byte.
const QByteArray everyValueChanged = "[WinPos]\n"
                                     "Left=1500\n"
                                     "PixelRatio=1\n"
                                     "Top=-900\n"
                                     "cradleposl=-45\n"
                                     "cradlepost=120\n"
                                     "\n"
                                     "[onoff]\n"
                                     "cradleon=True\n"
                                     "saizen=False\n"
                                     "taima=True\n"
                                     "tsettei=2363253\n"
                                     "usekinoue=False\n"
                                     "usekinouh=True\n"
                                     "usekinouk=False\n"
                                     "usekinoum=True\n"
                                     "usekinouo=True\n"
                                     "usekinoup=False\n"
                                     "usekinouw=False\n";

// The bytes written back after reading an empty file, with no Left or Top key; a row of its own
// also reads them as input and must reproduce them exactly.
const QByteArray defaultsWritten = "[WinPos]\n"
                                   "PixelRatio=1\n"
                                   "cradleposl=0\n"
                                   "cradlepost=0\n"
                                   "\n"
                                   "[onoff]\n"
                                   "cradleon=False\n"
                                   "saizen=True\n"
                                   "taima=False\n"
                                   "tsettei=1112121\n"
                                   "usekinoue=True\n"
                                   "usekinouh=True\n"
                                   "usekinouk=True\n"
                                   "usekinoum=True\n"
                                   "usekinouo=True\n"
                                   "usekinoup=True\n"
                                   "usekinouw=True\n";

} // namespace

// Lets QFETCH carry each row struct as one value in its column named row.
Q_DECLARE_METATYPE(TypedRow)
Q_DECLARE_METATYPE(FileRow)

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void typedOptionsMarkTheirEntry_data();
    void typedOptionsMarkTheirEntry();
    void nothingChosenReadsAsTheUnmarkedMenu();
    void groupsKeepOneChoice();
    void settingsFileRoundTrip_data();
    void settingsFileRoundTrip();
};

void TestOptions::typedOptionsMarkTheirEntry_data()
{
    using namespace MenuName;
    using Scheme = ColorSchemes::Scheme;
    using Kind = StartupMessage::Kind;
    using WindowModes::Transparency;
    // Each setter must change a default Options, since the test expects one changed signal; Normal
    // colours, for example, differs from the default, which has no scheme at all.
    addRows<TypedRow>({
        {"assist high", alhigh, [](Options &o) { o.setAssistLevel(AssistLevel::High); },
         [](const Options &o) { return o.assistLevel() == AssistLevel::High; }},
        {"assist low", allow, [](Options &o) { o.setAssistLevel(AssistLevel::Low); },
         [](const Options &o) { return o.assistLevel() == AssistLevel::Low; }},
        {"compact", compact, [](Options &o) { o.setCompact(true); },
         [](const Options &o) { return o.compact(); }},
        {"on top", saizen, [](Options &o) { o.setAlwaysOnTop(true); },
         [](const Options &o) { return o.alwaysOnTop(); }},
        {"timer", taima, [](Options &o) { o.setTimerOn(true); },
         [](const Options &o) { return o.timerOn(); }},
        {"cradle", cradleon, [](Options &o) { o.setCradleOn(true); },
         [](const Options &o) { return o.cradleOn(); }},
        {"remove settings", rejikesi, [](Options &o) { o.setRemoveSettingsOnExit(true); },
         [](const Options &o) { return o.removeSettingsOnExit(); }},
        {"forced dialog", kdaiarogu,
         [](Options &o) { o.setNotificationMethod(NotificationMethod::ForcedDialog); },
         [](const Options &o) {
             return o.notificationMethod() == NotificationMethod::ForcedDialog;
         }},
        {"strip time", tjisakujyo,
         [](Options &o) { o.setAfterNotification(AfterNotification::StripTime); },
         [](const Options &o) { return o.afterNotification() == AfterNotification::StripTime; }},
        {"remove item", tyosakujyo,
         [](Options &o) { o.setAfterNotification(AfterNotification::RemoveItem); },
         [](const Options &o) { return o.afterNotification() == AfterNotification::RemoveItem; }},
        {"count always", kchoho2, [](Options &o) { o.setCountingMethod(CountingMethod::Always); },
         [](const Options &o) { return o.countingMethod() == CountingMethod::Always; }},
        {"normal colours", ccnormal, [](Options &o) { o.setColorScheme(Scheme::Normal); },
         [](const Options &o) { return o.colorScheme() == Scheme::Normal; }},
        {"seasons", ccseasons, [](Options &o) { o.setColorScheme(Scheme::Seasons); },
         [](const Options &o) { return o.colorScheme() == Scheme::Seasons; }},
        {"no message", kmsg1, [](Options &o) { o.setStartupMessage(Kind::Nothing); },
         [](const Options &o) { return o.startupMessage() == Kind::Nothing; }},
        {"list message", kmsg5, [](Options &o) { o.setStartupMessage(Kind::ListStep); },
         [](const Options &o) { return o.startupMessage() == Kind::ListStep; }},
        {"opaque", trm0, [](Options &o) { o.setTransparency(Transparency::None); },
         [](const Options &o) { return o.transparency() == Transparency::None; }},
        {"half", trm50, [](Options &o) { o.setTransparency(Transparency::Half); },
         [](const Options &o) { return o.transparency() == Transparency::Half; }},
        {"printing", usekinoup, [](Options &o) { o.setFeatureOn(usekinoup, true); },
         [](const Options &o) { return o.featureOn(usekinoup); }},
    });
}

void TestOptions::typedOptionsMarkTheirEntry()
{
    QFETCH(TypedRow, row);
    {
        Options options;
        // The spy is made after construction, so only the setter's changes are counted.
        QSignalSpy changed(&options, &Options::changed);
        row.set(options);
        QCOMPARE(markedEntries(options), QStringList{row.entry});
        QCOMPARE(changed.size(), 1);
        row.set(options); // the same value again is no change
        QCOMPARE(changed.size(), 1);
    }
    {
        Options options;
        // The reverse direction: a fresh Options with only this entry marked must report the typed
        // value, so entry and value are tied both ways.
        options.setMarked(row.entry, true);
        QVERIFY(row.holds(options));
    }
}

void TestOptions::nothingChosenReadsAsTheUnmarkedMenu()
{
    // A default Options marks nothing, yet the grouped getters still return Middle, WhileActive,
    // Dialog and Mark, while colour scheme, transparency and startup message have no value.
    const Options options;
    QCOMPARE(markedEntries(options), QStringList());
    QCOMPARE(options.assistLevel(), AssistLevel::Middle);
    QCOMPARE(options.countingMethod(), CountingMethod::WhileActive);
    QCOMPARE(options.notificationMethod(), NotificationMethod::Dialog);
    QCOMPARE(options.afterNotification(), AfterNotification::Mark);
    QCOMPARE(options.colorScheme(), std::nullopt);
    QCOMPARE(options.transparency(), std::nullopt);
    QCOMPARE(options.startupMessage(), std::nullopt);
    QVERIFY(!options.timerOn() && !options.alwaysOnTop() && !options.compact());
}

void TestOptions::groupsKeepOneChoice()
{
    Options options;
    options.setMarked(MenuName::alhigh, true);
    // The spy starts after alhigh is marked, so it counts only the switch to allow and the
    // clearing below.
    QSignalSpy changed(&options, &Options::changed);
    options.setMarked(MenuName::allow, true);
    // Marking allow replaces alhigh in the same group and counts as one change.
    QCOMPARE(markedEntries(options), QStringList{MenuName::allow});
    // Clearing an entry that is not the choice changes nothing.
    options.setMarked(MenuName::alhigh, false);
    QCOMPARE(markedEntries(options), QStringList{MenuName::allow});
    QCOMPARE(changed.size(), 1);
    // Clearing the choice leaves the group without one, as an unmarked menu.
    options.setMarked(MenuName::allow, false);
    QCOMPARE(markedEntries(options), QStringList());
    QCOMPARE(options.assistLevel(), AssistLevel::Middle);
    QCOMPARE(changed.size(), 2);
    // An entry that is no option is a fault, never an unmarked entry.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, options.isMarked(MenuName::syuuryou));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, options.setMarked(QStringLiteral("saizn"), true));
}

// Each row lists the entries marked after reading; reading an empty file marks a choice in every
// group plus saizen and the usekinou entries, unlike a default-constructed Options.
void TestOptions::settingsFileRoundTrip_data()
{
    using namespace MenuName;
    // In the unreadable row, maybe reads as off, so saizen is written False; 1 reads as on, so
    // taima is written True; tsettei 21 changes only the first digit of the default 1112121,
    // giving 2112121.
    addRows<FileRow>({
        {"every value changed",
         everyValueChanged,
         {taima, cradleon, usekinouh, usekinoum, usekinouo, kdaiarogu, tjisakujyo, ccseasons, allow,
          kchoho2, kmsg5, trm50}},
        {"nothing stored",
         "",
         {saizen, usekinouw, usekinoum, usekinouk, usekinoue, usekinoup, usekinouh, usekinouo,
          daiarogu, tzumihuka, ccnormal, almiddle, kchoho1, kmsg2, trm0},
         defaultsWritten},
        {"as the defaults are written",
         defaultsWritten,
         {saizen, usekinouw, usekinoum, usekinouk, usekinoue, usekinoup, usekinouh, usekinouo,
          daiarogu, tzumihuka, ccnormal, almiddle, kchoho1, kmsg2, trm0}},
        // A value that does not read as a truth value is off, a short option string takes the
        // defaults of the groups it does not reach.
        {"unreadable values",
         "[onoff]\nsaizen=maybe\ntaima=1\ntsettei=21\n",
         {taima, usekinouw, usekinoum, usekinouk, usekinoue, usekinoup, usekinouh, usekinouo,
          kdaiarogu, tzumihuka, ccnormal, almiddle, kchoho1, kmsg2, trm0},
         QByteArray(defaultsWritten)
             .replace("saizen=True", "saizen=False")
             .replace("taima=False", "taima=True")
             .replace("tsettei=1112121", "tsettei=2112121")},
    });
}

void TestOptions::settingsFileRoundTrip()
{
    QFETCH(FileRow, row);
    QTemporaryDir dir;
    const QString storedPath = dir.filePath(QStringLiteral("stored.conf"));
    {
        // The QFile closes at the end of this block, so the bytes are flushed before SettingsStore
        // opens the same path.
        QFile file(storedPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(row.stored);
    }
    Options options;
    // The returned StoredSettings is handed to write below, so whatever the read kept besides the
    // marks goes back into the file.
    const StoredSettings stored = SettingsStore(storedPath).read(options, 1.0);
    QStringList marked = markedEntries(options);
    QStringList want = row.marked;
    // Sorted because markedEntries follows Options::entries() order while rows list entries in any
    // order.
    marked.sort();
    want.sort();
    QCOMPARE(marked, want);

    const QString writtenPath = dir.filePath(QStringLiteral("written.conf"));
    SettingsStore(writtenPath).write(stored, options);
    QFile written(writtenPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // An empty written field means the stored bytes must come back unchanged.
    QCOMPARE(written.readAll(), row.written.isEmpty() ? row.stored : row.written);
}

// Runs the tests without a GUI; the moc include builds the meta-object code for the class defined
// in this file.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
