/*
 * Checks LoginStart, which turns a program path into a desktop-entry Exec value, rewrites the
 * installed zumok.desktop text around it, and switches starting at login on and off by writing or
 * deleting an entry in the autostart folder. init runs before every test and points
 * XDG_CONFIG_HOME at a fresh temporary folder, so entryPath, isOn, switchOn and switchOff all work
 * inside it and no test sees another's file. Written entries are checked both by
 * desktop-file-validate and by comparing their Exec line with execArgument.
 */
#include "core/settings/LoginStart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Reads the desktop file shipped with the program, found relative to this source by QFINDTESTDATA;
// an unreadable file yields an empty string.
QString installedEntry()
{
    QFile file(QFINDTESTDATA("../../../data/zumok.desktop"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Keeps every line that starts exactly with Exec=, in any group, so a command under a Desktop
// Action would be counted too.
QStringList execLines(const QString &entry)
{
    QStringList found;
    for (const QString &line : entry.split(u'\n'))
        if (line.startsWith(QLatin1String("Exec=")))
            found.append(line);
    return found;
}

// The desktop's own validator; errors and warnings count, hints do not.
QString validatorComplaints(const QString &path)
{
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    // Waits up to 30000 ms; a validator that cannot start or hangs becomes a complaint, so the
    // test fails instead of passing silently.
    if (!validator.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not run: ") + validator.errorString();
    const QString report = QString::fromUtf8(validator.readAll());
    // A zero exit code alone is not enough, since warnings also count; an empty report with a
    // failing code falls back to naming the code, so an empty result means nothing was found.
    if (validator.exitCode() != 0 || report.contains(QLatin1String(": error:")) ||
        report.contains(QLatin1String(": warning:")))
        return report.isEmpty() ? QStringLiteral("exit code %1").arg(validator.exitCode()) : report;
    return {};
}
} // namespace

class TestLoginStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void execArgument_data();
    void execArgument();
    void entryKeepsTheInstalledOneButItsCommand();
    void entryWithoutCommandGetsOne();
    void switchingWritesAValidEntryAndRemovesIt_data();
    void switchingWritesAValidEntryAndRemovesIt();
    void folderThatCannotBeMadeIsReported();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestLoginStart::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // LoginStart resolves its autostart folder from this variable, as the entryPath comparison in
    // the switching test requires.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestLoginStart::execArgument_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain path") << "/usr/bin/zumok"
                                << "/usr/bin/zumok";
    QTest::newRow("space") << "/home/a b/zumok"
                           << "\"/home/a b/zumok\"";
    // Dollar, double quote and backtick get a backslash inside the quotes, and the string escape
    // then doubles it, so each is preceded by two backslashes in the value.
    QTest::newRow("quote and dollar") << "/x/$\"y"
                                      << "\"/x/\\\\$\\\\\"y\"";
    QTest::newRow("backtick") << "/x/`y"
                              << "\"/x/\\\\`y\"";
    // Quoting escape first, then the string escape: four backslashes for one.
    QTest::newRow("backslash") << "/x\\y"
                               << "\"/x\\\\\\\\y\"";
    // A percent sign is doubled whether or not the value is quoted, because a single one would
    // begin a field code.
    QTest::newRow("percent, nothing reserved") << "/x/100%"
                                               << "/x/100%%";
    QTest::newRow("percent inside quotes") << "/x y/100%"
                                           << "\"/x y/100%%\"";
    // A tab forces quoting and is written as the two characters backslash and t.
    QTest::newRow("tab") << "/x\ty"
                         << "\"/x\\ty\"";
    // These characters only force quoting; none of them gets a backslash.
    QTest::newRow("single quote, hash, brackets") << "/x/it's #1 (new)"
                                                  << "\"/x/it's #1 (new)\"";
    QTest::newRow("japanese folder") << "/home/u/予定/zumok"
                                     << "/home/u/予定/zumok";
}

void TestLoginStart::execArgument()
{
    QFETCH(QString, program);
    QFETCH(QString, value);
    QCOMPARE(LoginStart::execArgument(program), value);
}

void TestLoginStart::entryKeepsTheInstalledOneButItsCommand()
{
    const QString installed = installedEntry();
    QVERIFY(!installed.isEmpty());
    const QString entry = LoginStart::entryText(installed, "/opt/my apps/zumok");
    // The installed file's only Exec line must be exactly Exec=zumok: removing it from both sides
    // must leave identical lists, so every other line is kept in the same order.
    QCOMPARE(execLines(entry), QStringList{"Exec=\"/opt/my apps/zumok\""});
    QStringList others = entry.split(u'\n');
    others.removeAll("Exec=\"/opt/my apps/zumok\"");
    QStringList installedOthers = installed.split(u'\n');
    installedOthers.removeAll("Exec=zumok");
    QCOMPARE(others, installedOthers);
}

void TestLoginStart::entryWithoutCommandGetsOne()
{
    const QString entry = LoginStart::entryText(
        "[Desktop Entry]\nType=Application\nName=x\n\n[Desktop Action new]\nExec=other\n",
        "/bin/zumok");
    // Without an Exec key in [Desktop Entry], one is inserted right after that header; the Exec
    // under the Desktop Action group stays and is not taken as the main command.
    QCOMPARE(entry, "[Desktop Entry]\nExec=/bin/zumok\nType=Application\nName=x\n\n"
                    "[Desktop Action new]\nExec=other\n");
}

void TestLoginStart::switchingWritesAValidEntryAndRemovesIt_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "/usr/local/bin/zumok";
    QTest::newRow("spaces and japanese") << "/home/u/My Programs/予定 表/zumok";
    QTest::newRow("reserved characters") << "/home/u/$x \"q\" `b` \\s 50%/zumok";
}

void TestLoginStart::switchingWritesAValidEntryAndRemovesIt()
{
    QFETCH(QString, program);
    const QString path = m_config->filePath("autostart/zumok.desktop");
    QCOMPARE(LoginStart::entryPath(), path);
    QVERIFY(!LoginStart::isOn());

    const FileResult<> on = LoginStart::switchOn(installedEntry(), program);
    QVERIFY2(on.ok(), qPrintable(on.reason()));
    QVERIFY(LoginStart::isOn());
    const QString complaints = validatorComplaints(path);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Ties the written file to execArgument, so the escaping checked row by row above is what the
    // validator accepted.
    QCOMPARE(execLines(QString::fromUtf8(written.readAll())),
             QStringList{"Exec=" + LoginStart::execArgument(program)});

    QVERIFY(LoginStart::switchOff().ok());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!LoginStart::isOn());
    // Already gone, as when the user removed it by hand.
    QVERIFY(LoginStart::switchOff().ok());
}

void TestLoginStart::folderThatCannotBeMadeIsReported()
{
    // A file where the autostart folder should be.
    QFile blocker(m_config->filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const FileResult<> on = LoginStart::switchOn(installedEntry(), "/usr/bin/zumok");
    QVERIFY(!on.ok());
    // The reason must begin with the folder that could not be made, followed by a CRLF line break.
    QVERIFY2(on.reason().startsWith(m_config->filePath("autostart") + "\r\n"),
             qPrintable(on.reason()));
    QVERIFY(!LoginStart::isOn());
}

// Runs the tests without a GUI; the moc include builds the meta-object code for the class defined
// in this file.
QTEST_GUILESS_MAIN(TestLoginStart)
#include "tst_loginstart.moc"
