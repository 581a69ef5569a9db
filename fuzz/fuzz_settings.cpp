// The settings values over any INI file: reading never fails and gives values in their ranges,
// and what was read, written back at shutdown, reads again the same, whether as the stored
// values or as the options the program runs with.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "core/settings/Options.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/SettingsTable.h"

#include <QDateTime>
#include <QFile>

#include <cstdlib>

namespace {

bool sameSettings(const StoredSettings &a, const StoredSettings &b)
{
    return a.left == b.left && a.top == b.top && a.cradleTop == b.cradleTop &&
           a.cradleLeft == b.cradleLeft && a.switches == b.switches &&
           a.optionString == b.optionString;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static qint64 round = 0;
    // One name for every run: QSettings keeps each file it has read in a process-wide cache, and
    // a cache that grew with every run made each run check the whole heap for leaks. A modification
    // time of its own per run tells the cache that the file is new.
    const QString path = fuzzFolder().filePath(QStringLiteral("zumok.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        if (!file.setFileTime(QDateTime::fromSecsSinceEpoch(++round, Qt::UTC),
                              QFileDevice::FileModificationTime))
            std::abort();
    }

    const SettingsStore store(path);
    StoredSettings read = store.read();
    FUZZ_CHECK(read.switches.size() == SettingsTable::switches().size());
    for (const std::optional<int> position : {read.left, read.top})
        FUZZ_CHECK(!position || (*position >= -1000000000 && *position <= 1000000000));

    store.write(read);
    // A value that was not a truth value is written as off.
    for (auto it = read.switches.begin(); it != read.switches.end(); ++it)
        it.value() = it.value().value_or(false);
    const StoredSettings again = store.read();
    if (!sameSettings(read, again)) {
        FuzzCheck::dump("option string", read.optionString);
        FuzzCheck::dump("read back", again.optionString);
    }
    FUZZ_CHECK(sameSettings(read, again));

    // The way the program does it: the options taken in at start-up, given back at shutdown.
    Options first;
    StoredSettings kept = store.read(first, 1.0);
    store.write(kept, first);
    Options second;
    StoredSettings keptAgain = store.read(second, 1.0);
    first.save(kept);
    second.save(keptAgain);
    FUZZ_CHECK(sameSettings(kept, keptAgain));

    return 0;
}
