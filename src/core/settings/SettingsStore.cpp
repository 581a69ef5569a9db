/*
 * Reads and writes the per-user INI file through QSettings, checking every stored text before it
 * reaches StoredSettings: truth values, bounded whole numbers, a pixel ratio inside
 * SettingsTable's range and 16-bit cradle places. Every read, write and removal first checks that
 * the path holds a regular file or nothing; otherwise reading hands back the table's defaults and
 * writing or removing does nothing. The overloads taking Options bring the read places to the
 * screen's pixel ratio before loading the options, and let the options fill their part of the
 * settings before writing.
 */
#include "core/settings/SettingsStore.h"

#include "core/settings/Options.h"
#include "core/settings/SettingsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

// Checks True and False in any letter case first, then any number, zero meaning false: " 2 " reads
// true, "0.0" false, "yes" nothing, which is left for the caller to treat.
std::optional<bool> readTruth(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number != 0.0;
    return std::nullopt;
}

// Rounds to the nearest int ("12.5" gives 13). Non-numbers, infinities, NaN and magnitudes above a
// billion give nothing, so the int conversion cannot overflow: "1e12" gives nothing.
std::optional<int> readNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return int(std::lround(number));
}

double readPixelRatio(const QVariant &value)
{
    bool ok = false;
    const double ratio = value.toString().trimmed().toDouble(&ok);
    // Written as negated comparisons so that NaN, which fails both, also falls back: "0.1" or
    // "nan" give 1.0, "2" stays 2.
    if (!ok || !(ratio >= SettingsTable::lowestPixelRatio) ||
        !(ratio <= SettingsTable::highestPixelRatio))
        return SettingsTable::pixelRatioDefault;
    return ratio;
}

qint16 readShort(const QVariant &value)
{
    bool ok = false;
    // toInt takes only integer text, so "12.5" or "40000" give 0, the same as an absent key.
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(number);
}

QString boolText(bool on)
{
    // The texts readTruth accepts first.
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath) : m_filePath(filePath) {}

QString SettingsStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(SettingsTable::application + QStringLiteral(".conf"));
}

bool SettingsStore::isUsable() const
{
    // Anything but a regular file (a FIFO would block the start for ever, a link to a device
    // fill the memory) is left alone: defaults for this run, nothing written over it.
    const QFileInfo info(m_filePath);
    // A path with nothing at it counts as usable, so the first run creates the file there.
    return !info.exists() || info.isFile();
}

StoredSettings SettingsStore::read() const
{
    using namespace SettingsTable;
    StoredSettings result;
    // Left and top stay empty (centred), the cradle 0 and the ratio the default, as in a fresh
    // StoredSettings.
    if (!isUsable()) {
        for (const Switch &entry : switches())
            result.switches.insert(entry.key, entry.defaultOn);
        result.optionString = optionStringDefault;
        return result;
    }
    const QSettings store(m_filePath, QSettings::IniFormat);
    const QString window = windowGroup + QLatin1Char('/');
    const QString options = optionGroup + QLatin1Char('/');
    // Absent: centred (nothing). Present but not a number: the window's designed place.
    if (store.contains(window + leftKey))
        result.left = readNumber(store.value(window + leftKey)).value_or(designedLeft);
    if (store.contains(window + topKey))
        result.top = readNumber(store.value(window + topKey)).value_or(designedTop);
    // Read whether present or not; the default 0 passed in makes an absent cradle 0.
    result.cradleTop = readShort(store.value(window + cradleTopKey, 0));
    result.cradleLeft = readShort(store.value(window + cradleLeftKey, 0));
    result.pixelRatio = readPixelRatio(store.value(window + pixelRatioKey, pixelRatioDefault));
    for (const Switch &entry : switches()) {
        const QString key = options + entry.key;
        // The contains check keeps an absent switch at its table default, while a present but
        // unreadable one becomes nothing.
        result.switches.insert(entry.key, store.contains(key) ? readTruth(store.value(key))
                                                              : std::optional(entry.defaultOn));
    }
    result.optionString = store.value(options + optionStringKey, optionStringDefault).toString();
    return result;
}

void SettingsStore::write(const StoredSettings &settings) const
{
    using namespace SettingsTable;
    if (!isUsable())
        return;
    // The ratio is written with every place, so a window place kept from a run on a screen of
    // another ratio is brought to this one's: a run that never reaches its shutdown (which
    // writes the place anew) must not leave it under the wrong ratio.
    std::optional<int> left = settings.left;
    std::optional<int> top = settings.top;
    // Given places are written as they are; only a missing one would otherwise keep its old
    // numbers under the ratio now written. Example: left 1000 kept at ratio 1, writing at ratio 2
    // without a left, writes 500.
    if (!left || !top) {
        const StoredSettings kept = read();
        if (kept.pixelRatio != settings.pixelRatio) {
            const StoredSettings moved = kept.atPixelRatio(settings.pixelRatio);
            // The moved place may itself be nothing when none was ever stored; then no key is
            // written.
            left = left ? left : moved.left;
            top = top ? top : moved.top;
        }
    }
    QSettings store(m_filePath, QSettings::IniFormat);
    store.beginGroup(windowGroup);
    if (left)
        store.setValue(leftKey, QString::number(*left));
    if (top)
        store.setValue(topKey, QString::number(*top));
    store.setValue(pixelRatioKey, QString::number(settings.pixelRatio));
    store.endGroup();
    store.beginGroup(optionGroup);
    for (const Switch &entry : switches())
        store.setValue(entry.key, boolText(settings.switches.value(entry.key).value_or(false)));
    store.setValue(optionStringKey, settings.optionString);
    store.endGroup();
    store.beginGroup(windowGroup);
    store.setValue(cradleTopKey, QString::number(settings.cradleTop));
    store.setValue(cradleLeftKey, QString::number(settings.cradleLeft));
    store.endGroup();
    store.sync();
}

StoredSettings SettingsStore::read(Options &options, double pixelRatio) const
{
    // The returned settings are measured at pixelRatio and carry it as their ratio, the same
    // numbers the options are loaded from.
    StoredSettings stored = read().atPixelRatio(pixelRatio);
    options.load(stored);
    return stored;
}

void SettingsStore::write(StoredSettings settings, const Options &options) const
{
    // Taken by value, so the options fill the switches and option string of a copy and the
    // caller's settings stay as they were.
    options.save(settings);
    write(settings);
}

void SettingsStore::removeAll() const
{
    if (!isUsable())
        return;
    {
        QSettings store(m_filePath, QSettings::IniFormat);
        store.clear();
        store.sync();
    }
    // QFile::remove simply returns false for a file that is not there, which is ignored.
    QFile::remove(m_filePath);
    QFile::remove(m_filePath + QStringLiteral(".lock"));
}
