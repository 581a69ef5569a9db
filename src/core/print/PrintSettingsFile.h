#pragma once

#include "core/lists/FileResult.h"
#include "core/lists/TextFile.h"
#include "core/print/PrintSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// The print settings file: one "key=value" or "key：flag" line per setting, the free text and
// the fixed strings as sections closed by ":end". Code page 932 with CR LF. It holds every
// setting but the date.
namespace PrintSettingsFile {

// The file's text, every line ended by CR LF.
QString compose(const PrintSettings &settings);

// Replaces the file whole with compose(settings).
FileResult<> write(const QString &path, const PrintSettings &settings);

// Only names ending in ".txt", in any letter case, are read.
bool isReadableName(const QString &path);

struct ParseResult
{
    // The settings with every line up to the stop applied; the date is never touched.
    PrintSettings settings;
    // Index of the line holding a value the dialog cannot take; the lines from there on were
    // not applied.
    std::optional<qsizetype> stoppedAtLine;
};
// Applies the lines to the current settings; a setting without a line keeps its value and the
// later of two lines wins.
ParseResult parse(const QStringList &lines, const PrintSettings &current);

struct ReadResult
{
    enum class Outcome
    {
        // Read to the end.
        Read,
        // Stopped at stoppedAtLine, or at a read error after the lines before it.
        Stopped,
        // The name does not end in ".txt"; nothing was read.
        NameRefused,
        // The file could not be opened; nothing changed.
        NotOpened,
    };
    Outcome outcome = Outcome::NotOpened;
    PrintSettings settings;
    std::optional<qsizetype> stoppedAtLine;
};
ReadResult read(const QString &path, const PrintSettings &current);

} // namespace PrintSettingsFile
