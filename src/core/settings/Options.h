#pragma once

#include "core/common/AssistLevel.h"
#include "core/settings/OptionString.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

struct StoredSettings;
// The subsystems' own names for their options; common needs no more of them.
enum class AfterNotification;
enum class CountingMethod;
namespace ColorSchemes {
enum class Scheme;
}
namespace StartupMessage {
enum class Kind;
}
namespace WindowModes {
enum class Transparency;
}

// daiarogu, kdaiarogu: how a reminder reaches the user.
enum class NotificationMethod
{
    Dialog,
    ForcedDialog
};

// Every option of the program, the one place commands read them from. The menu shows them as
// check marks and edits them; the settings store fills them at start-up and keeps them at
// shutdown. Each option is also known by the menu entry that carries its mark.
//
// Until the stored options are read nothing is on and no entry of an exclusive group is chosen,
// as the unmarked menu shows; the typed readers then answer as the commands always took an
// unmarked group.
class Options : public QObject
{
    Q_OBJECT
public:
    explicit Options(QObject *parent = nullptr);

    // The check-marked menu entries that are options: the on/off ones, then every group's.
    static QStringList entries();
    static bool isOption(const QString &entry);
    // The on/off options (the feature switches among them), as their entries name them.
    static QStringList switchEntries();

    // By entry, for the menu that shows them. Marking a group's entry chooses it; unmarking the
    // chosen entry leaves its group without a choice. An entry that is no option throws
    // std::out_of_range.
    bool isMarked(const QString &entry) const;
    void setMarked(const QString &entry, bool on);

    AssistLevel assistLevel() const;
    void setAssistLevel(AssistLevel level);
    bool compact() const;
    void setCompact(bool on);
    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool on);
    bool timerOn() const;
    void setTimerOn(bool on);
    bool cradleOn() const;
    void setCradleOn(bool on);
    // レジストリを削除して終了: the settings go with the run (never stored).
    bool removeSettingsOnExit() const;
    void setRemoveSettingsOnExit(bool on);
    NotificationMethod notificationMethod() const;
    void setNotificationMethod(NotificationMethod method);
    AfterNotification afterNotification() const;
    void setAfterNotification(AfterNotification after);
    CountingMethod countingMethod() const;
    void setCountingMethod(CountingMethod method);
    // Nothing while no scheme is chosen.
    std::optional<ColorSchemes::Scheme> colorScheme() const;
    void setColorScheme(ColorSchemes::Scheme scheme);
    std::optional<StartupMessage::Kind> startupMessage() const;
    void setStartupMessage(StartupMessage::Kind kind);
    std::optional<WindowModes::Transparency> transparency() const;
    void setTransparency(WindowModes::Transparency transparency);
    // Where the compact window is parked, in twips, as it was set or stored.
    qint16 cradleLeft() const { return m_cradleLeft; }
    qint16 cradleTop() const { return m_cradleTop; }
    void setCradlePost(qint16 left, qint16 top);
    // The feature switches by their entry (usekinouw ... usekinouo).
    bool featureOn(const QString &switchEntry) const;
    void setFeatureOn(const QString &switchEntry, bool on);

    // What the settings store holds: the stored switches (one that does not read as a truth
    // value is off) and the packed option string.
    void load(const StoredSettings &stored);
    void save(StoredSettings &stored) const;

signals:
    // After any option changed (once per change, not for a value set again).
    void changed();

private:
    bool flag(const char *entry) const;
    void setFlag(const char *entry, bool on);
    int chosen(int group) const;
    void choose(int group, int index);
    void notify();

    QHash<QString, bool> m_flags;
    OptionString::Selection m_groups;
    qint16 m_cradleLeft = 0;
    qint16 m_cradleTop = 0;
    bool m_loading = false;
    bool m_changedWhileLoading = false;
};
