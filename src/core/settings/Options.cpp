/*
 * Holds the program's option state: on/off flags keyed by menu entry name, one chosen index per
 * exclusive group, and the cradle position. Menu code reaches options by entry name through
 * isMarked and setMarked, the rest through typed accessors that map enums onto group indexes.
 * Every real change goes through notify, which emits changed, or during load defers a single
 * emission to its end. load reads the stored switches and the packed option string and save writes
 * them back; the unstored flags are never saved.
 */
#include "core/settings/Options.h"

#include "core/appearance/ColorSchemes.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/MenuName.h"
#include "core/schedule/CountingMethod.h"
#include "core/settings/SettingsTable.h"
#include "core/settings/StoredSettings.h"
#include "core/texts/StartupMessage.h"
#include "core/timer/AfterNotification.h"

#include <stdexcept>

namespace {

// Positions of the groups in the packed option string.
enum Group
{
    // Each value must equal its group's position in OptionString::groups().
    notification = 0,
    afterNotification = 1,
    colorScheme = 2,
    assistLevel = 3,
    countingMethod = 4,
    startupMessage = 5,
    transparency = 6,
};

// The on/off options that are never stored.
const QStringList &unstoredFlags()
{
    // These live in m_flags like the stored switches but are not in the settings table, so save
    // passes them by.
    static const QStringList names = {MenuName::compact, MenuName::rejikesi};
    return names;
}

// The group and index of a group's entry; nothing for any other name.
std::optional<std::pair<int, int>> groupEntry(const QString &entry)
{
    // The first group holding the name wins.
    const auto &groups = OptionString::groups();
    for (int p = 0; p < OptionString::groupCount; ++p) {
        const int index = groups[std::size_t(p)].entries.indexOf(entry);
        if (index >= 0)
            return std::pair(p, index);
    }
    return std::nullopt;
}

} // namespace

Options::Options(QObject *parent) : QObject(parent)
{
    // Every flag exists from the start, so a lookup by a known name always finds it.
    for (const QString &name : switchEntries())
        m_flags.insert(name, false);
    // -1 means nothing chosen, so the typed accessors give their defaults until load.
    m_groups.fill(-1);
}

QStringList Options::switchEntries()
{
    QStringList names = unstoredFlags();
    for (const SettingsTable::Switch &entry : SettingsTable::switches())
        names.append(entry.key);
    return names;
}

QStringList Options::entries()
{
    QStringList names = switchEntries();
    for (const OptionString::Group &group : OptionString::groups())
        names.append(group.entries);
    return names;
}

bool Options::isOption(const QString &entry)
{
    // The whole list is rebuilt on each call.
    return entries().contains(entry);
}

bool Options::isMarked(const QString &entry) const
{
    // Flags are looked up before group entries.
    if (const auto found = m_flags.constFind(entry); found != m_flags.constEnd())
        return *found;
    if (const auto at = groupEntry(entry))
        return chosen(at->first) == at->second;
    // Any name that is neither a flag nor a group entry throws std::out_of_range.
    throw std::out_of_range("not an option: " + entry.toStdString());
}

void Options::setMarked(const QString &entry, bool on)
{
    if (const auto found = m_flags.find(entry); found != m_flags.end()) {
        // An unchanged flag sends no notice.
        if (*found == on)
            return;
        *found = on;
        notify();
        return;
    }
    const auto at = groupEntry(entry);
    if (!at)
        throw std::out_of_range("not an option: " + entry.toStdString());
    // Turning an entry off clears its group only while that entry is the chosen one; otherwise
    // nothing changes.
    if (on)
        choose(at->first, at->second);
    else if (chosen(at->first) == at->second)
        choose(at->first, -1);
}

bool Options::flag(const char *entry) const
{
    // QHash::value gives false for a name not in the map.
    return m_flags.value(QString::fromLatin1(entry));
}

void Options::setFlag(const char *entry, bool on)
{
    // Goes through setMarked, so a name that is no option throws.
    setMarked(QString::fromLatin1(entry), on);
}

int Options::chosen(int group) const
{
    return m_groups[std::size_t(group)];
}

void Options::choose(int group, int index)
{
    // Choosing what is already chosen sends no notice.
    if (m_groups[std::size_t(group)] == index)
        return;
    m_groups[std::size_t(group)] = index;
    notify();
}

AssistLevel Options::assistLevel() const
{
    const int index = chosen(Group::assistLevel);
    // With nothing chosen the level is Middle; otherwise the index is taken as the enum value.
    return index < 0 ? AssistLevel::Middle : AssistLevel(index);
}

void Options::setAssistLevel(AssistLevel level)
{
    choose(Group::assistLevel, int(level));
}

bool Options::compact() const
{
    return flag(MenuName::compact);
}

void Options::setCompact(bool on)
{
    setFlag(MenuName::compact, on);
}

bool Options::alwaysOnTop() const
{
    return flag(MenuName::saizen);
}

void Options::setAlwaysOnTop(bool on)
{
    setFlag(MenuName::saizen, on);
}

bool Options::timerOn() const
{
    return flag(MenuName::taima);
}

void Options::setTimerOn(bool on)
{
    setFlag(MenuName::taima, on);
}

bool Options::cradleOn() const
{
    return flag(MenuName::cradleon);
}

void Options::setCradleOn(bool on)
{
    setFlag(MenuName::cradleon, on);
}

bool Options::removeSettingsOnExit() const
{
    return flag(MenuName::rejikesi);
}

void Options::setRemoveSettingsOnExit(bool on)
{
    setFlag(MenuName::rejikesi, on);
}

NotificationMethod Options::notificationMethod() const
{
    // Only the ForcedDialog index gives ForcedDialog; anything else, -1 included, gives Dialog.
    return chosen(Group::notification) == int(NotificationMethod::ForcedDialog)
               ? NotificationMethod::ForcedDialog
               : NotificationMethod::Dialog;
}

void Options::setNotificationMethod(NotificationMethod method)
{
    choose(Group::notification, int(method));
}

AfterNotification Options::afterNotification() const
{
    const int index = chosen(Group::afterNotification);
    return index < 0 ? AfterNotification::Mark : AfterNotification(index);
}

void Options::setAfterNotification(AfterNotification after)
{
    choose(Group::afterNotification, int(after));
}

CountingMethod Options::countingMethod() const
{
    // Only the Always index counts as Always; anything else, -1 included, is WhileActive.
    return chosen(Group::countingMethod) == int(CountingMethod::Always)
               ? CountingMethod::Always
               : CountingMethod::WhileActive;
}

void Options::setCountingMethod(CountingMethod method)
{
    choose(Group::countingMethod, int(method));
}

std::optional<ColorSchemes::Scheme> Options::colorScheme() const
{
    const int index = chosen(Group::colorScheme);
    if (index < 0)
        return std::nullopt;
    // Indexes count from Scheme::Normal: index 0 is Normal, and the setter subtracts the same
    // offset.
    return ColorSchemes::Scheme(index + int(ColorSchemes::Scheme::Normal));
}

void Options::setColorScheme(ColorSchemes::Scheme scheme)
{
    choose(Group::colorScheme, int(scheme) - int(ColorSchemes::Scheme::Normal));
}

std::optional<StartupMessage::Kind> Options::startupMessage() const
{
    // Digits count from 1, so index 2 is digit 3; with nothing chosen, 0 is passed.
    return StartupMessage::kindForDigit(chosen(Group::startupMessage) + 1);
}

void Options::setStartupMessage(StartupMessage::Kind kind)
{
    // The reverse of the getter: a kind's value minus 1 is its index.
    choose(Group::startupMessage, int(kind) - 1);
}

std::optional<WindowModes::Transparency> Options::transparency() const
{
    const int index = chosen(Group::transparency);
    if (index < 0)
        return std::nullopt;
    return WindowModes::Transparency(index);
}

void Options::setTransparency(WindowModes::Transparency transparency)
{
    choose(Group::transparency, int(transparency));
}

bool Options::featureOn(const QString &switchEntry) const
{
    return isMarked(switchEntry);
}

void Options::setFeatureOn(const QString &switchEntry, bool on)
{
    setMarked(switchEntry, on);
}

void Options::notify()
{
    // During a load a change is only remembered, for the single notice at its end.
    if (m_loading)
        m_changedWhileLoading = true;
    else
        emit changed();
}

void Options::setCradlePost(qint16 left, qint16 top)
{
    // The same position sends no notice.
    if (left == m_cradleLeft && top == m_cradleTop)
        return;
    m_cradleLeft = left;
    m_cradleTop = top;
    notify();
}

void Options::load(const StoredSettings &stored)
{
    // One notice for the whole load: the menu's marks are put right once.
    m_loading = true;
    // Cleared first, so only changes made by this load count.
    m_changedWhileLoading = false;
    setCradlePost(stored.cradleLeft, stored.cradleTop);
    for (const SettingsTable::Switch &entry : SettingsTable::switches())
        setMarked(entry.key, stored.switches.value(entry.key).value_or(false));
    const OptionString::Selection selection = OptionString::unpack(stored.optionString);
    for (int p = 0; p < OptionString::groupCount; ++p)
        choose(p, selection[std::size_t(p)]);
    m_loading = false;
    if (m_changedWhileLoading)
        emit changed();
}

void Options::save(StoredSettings &stored) const
{
    for (const SettingsTable::Switch &entry : SettingsTable::switches())
        stored.switches.insert(entry.key, isMarked(entry.key));
    // A group at -1 writes no digit.
    stored.optionString = OptionString::pack(m_groups);
    stored.cradleLeft = m_cradleLeft;
    stored.cradleTop = m_cradleTop;
}
