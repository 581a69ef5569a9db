/*
 * Reads the program's switches from one command-line string, joins a process's arguments into such
 * a string, and looks for the wide switch by a plain search.
 */
#include "core/settings/CommandLine.h"

#include <QStringList>

CommandLine CommandLine::parse(const QString &text)
{
    static const QString wide = QStringLiteral("/widemode");
    static const QString noRegistry = QStringLiteral("/noregistry");
    CommandLine result;
    qsizetype position = 0;
    // Each pass skips one space or consumes a whole switch, matched exactly and case-sensitively:
    // "/widemode/noregistry" gives both.
    while (position < text.size()) {
        if (text.at(position) == QLatin1Char(' ')) {
            ++position;
        } else if (QStringView(text).mid(position, wide.size()) == wide) {
            result.switches.append(Switch::WideMode);
            position += wide.size();
        } else if (QStringView(text).mid(position, noRegistry.size()) == noRegistry) {
            result.switches.append(Switch::NoRegistry);
            position += noRegistry.size();
        } else {
            // Anything else ends the parse and keeps what came before it: "/widemode x" gives
            // WideMode with valid false.
            result.valid = false;
            break;
        }
    }
    return result;
}

QString CommandLine::join(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

bool CommandLine::mentionsWideMode(const QString &text)
{
    // Matches inside longer text too, valid or not.
    return text.contains(QLatin1String("/widemode"));
}
