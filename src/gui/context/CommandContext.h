#pragma once

#include "core/common/AssistLevel.h"
#include "core/common/Clock.h"
#include "core/common/ProgramFolder.h"
#include "core/common/UserDialogs.h"
#include "core/schedule/ScheduleList.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsStore.h"
#include "core/tools/RandomSource.h"
#include "gui/context/Feedback.h"
#include "gui/context/MainView.h"
#include "gui/context/MemoView.h"

#include <QString>
#include <optional>

class ListFileDialog;
class ListFileWatcher;

// Everything a command or dialog may reach: the schedule, the options, the ports and the main
// window as a view. Built once at start-up; it outlives every command.
class CommandContext
{
public:
    struct Parts
    {
        ScheduleList &schedule;
        Options &options;
        MainView &view;
        UserDialogs &dialogs;
        const Clock &clock;
        RandomSource &random;
        const ProgramFolder &programFolder;
        const SettingsStore &settings;
        QString commandLine;
    };
    // The windows that are made beside the main window, once it exists.
    struct Companions
    {
        MemoView &memo;
        // CommonDialog2, shared by every list command so that it keeps the last chosen file.
        ListFileDialog &listFileDialog;
        // What became of the current list's file since it was last read or written.
        ListFileWatcher &listFileWatcher;
    };

    explicit CommandContext(const Parts &parts) : m_parts(parts) {}
    // Once, before the first command is made.
    void attach(const Companions &companions);

    ScheduleList &schedule() const { return m_parts.schedule; }
    Options &options() const { return m_parts.options; }
    MainView &view() const { return m_parts.view; }
    UserDialogs &dialogs() const { return m_parts.dialogs; }
    const Clock &clock() const { return m_parts.clock; }
    RandomSource &random() const { return m_parts.random; }
    const ProgramFolder &programFolder() const { return m_parts.programFolder; }
    const SettingsStore &settingsStore() const { return m_parts.settings; }
    MemoView &memo() const { return companions().memo; }
    ListFileDialog &listFileDialog() const { return companions().listFileDialog; }
    ListFileWatcher &listFileWatcher() const { return companions().listFileWatcher; }
    const QString &commandLine() const { return m_parts.commandLine; }

    AssistLevel assistLevel() const;
    Feedback feedback() const { return Feedback(*this); }

private:
    const Companions &companions() const;

    Parts m_parts;
    std::optional<Companions> m_companions;
};
