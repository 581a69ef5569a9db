// The command line: any text parses; what is accepted consists of the switches and spaces alone,
// and the switches found come back when written out again.
#include "FuzzCheck.h"

#include "core/settings/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzCheck::bytes(data, size);
    // Both the way a process gets its arguments (local 8-bit) and any UTF-16 at all.
    for (const QString &text : {QString::fromLocal8Bit(input), FuzzCheck::utf16(input)}) {
        const CommandLine line = CommandLine::parse(text);

        QStringList written;
        for (const CommandLine::Switch s : line.switches)
            written.append(s == CommandLine::Switch::WideMode ? QStringLiteral("/widemode")
                                                              : QStringLiteral("/noregistry"));
        const CommandLine again = CommandLine::parse(CommandLine::join(written));
        FUZZ_CHECK(again.valid);
        FUZZ_CHECK(again.switches == line.switches);

        if (line.valid) {
            QString rest = text;
            rest.remove(QStringLiteral("/widemode")).remove(QStringLiteral("/noregistry"));
            rest.remove(QLatin1Char(' '));
            FUZZ_CHECK(rest.isEmpty());
        }
        if (line.switches.contains(CommandLine::Switch::WideMode))
            FUZZ_CHECK(CommandLine::mentionsWideMode(text));
    }
    return 0;
}
