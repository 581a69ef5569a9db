/*
 * Writes, checks and removes the autostart desktop entry. entryText takes the installed entry's
 * text and points its Exec line at the program, with execArgument quoting the path. switchOn
 * writes the result through QSaveFile, so the file is replaced only on commit. isOn tests for the
 * file and switchOff deletes it.
 */
#include "core/settings/LoginStart.h"

#include "core/lists/FileErrorText.h"
#include "core/lists/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>

namespace LoginStart {

namespace {
const QString fileName = QStringLiteral("zumok.desktop");

FileResult<> failure(const QString &path, int systemError, const QString &fallback)
{
    // The path and the reason go on separate lines, joined by CRLF.
    return FileResult<>::failure(path + QStringLiteral("\r\n") +
                                 FileErrorText::reason(systemError, fallback));
}

// The key of an entry line, without the spaces the format allows around "=".
QString keyOf(const QString &line)
{
    // Only the first "=" counts, so a value holding "=" does not change the key; a line without
    // one has an empty key.
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}
} // namespace

QString entryPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + fileName);
}

QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted so that it still stands as an argument: "".
    bool quoted = argument.isEmpty();
    for (const QChar c : argument)
        quoted = quoted || reserved.contains(c);
    QString line;
    if (quoted) {
        line += u'"';
        for (const QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                line += u'\\';
            line += c;
        }
        line += u'"';
    } else {
        line = argument;
    }
    // Doubling "%" keeps the desktop from reading it as a field code.
    line.replace(QStringLiteral("%"), QStringLiteral("%%"));

    QString value;
    // This second pass runs over the quoted line, so backslashes added by the first pass are
    // doubled too: a"b becomes "a\"b" and then "a\\"b".
    for (const QChar c : std::as_const(line)) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QString entryText(const QString &installedEntry, const QString &program)
{
    const QString exec = QStringLiteral("Exec=") + execArgument(program);
    QStringList lines = installedEntry.split(u'\n');
    bool inMainGroup = false;
    qsizetype groupHeader = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the checks use the trimmed line; a line that is not replaced keeps its original
        // spacing.
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(u'[')) {
            // Any header switches groups; groupHeader ends as the last [Desktop Entry] header met.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            if (inMainGroup)
                groupHeader = i;
            continue;
        }
        // Every Exec line in the main group is replaced, not only the first.
        if (inMainGroup && keyOf(line) == QLatin1String("Exec")) {
            lines[i] = exec;
            replaced = true;
        }
    }
    if (!replaced)
        lines.insert(groupHeader < 0 ? 0 : groupHeader + 1, exec);
    if (groupHeader < 0)
        lines.prepend(QStringLiteral("[Desktop Entry]"));
    return lines.join(u'\n');
}

bool isOn()
{
    return FileSystem::fileExists(entryPath());
}

FileResult<> switchOn(const QString &installedEntry, const QString &program)
{
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    // errno is cleared before each call, so a stale value from earlier is not reported; a failed
    // mkpath that sets none reports EEXIST.
    errno = 0;
    if (!QDir().mkpath(folder))
        return failure(folder, errno == 0 ? EEXIST : errno, QString());
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, errno, file.errorString());
    const QByteArray bytes = entryText(installedEntry, program).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting, which could change errno.
        const FileResult<> written = failure(path, errno, file.errorString());
        // Cancelling discards the temporary file, leaving any existing entry as it was.
        file.cancelWriting();
        return written;
    }
    errno = 0;
    if (!file.commit())
        return failure(path, errno, file.errorString());
    return FileResult<>::success();
}

FileResult<> switchOff()
{
    const QString path = entryPath();
    // QFileInfo::exists follows links, so a dangling link reads as absent; isSymLink still catches
    // it, and it is removed.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return FileResult<>::success();
    return FileSystem::remove(path);
}

} // namespace LoginStart
