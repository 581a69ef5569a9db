#pragma once

#include "core/lists/ListFile.h"
#include "core/lists/StateNotice.h"
#include "core/schedule/ListIdentity.h"
#include "core/settings/StoredSettings.h"

#include <optional>
#include <vector>

class QString;

class Form1;
class ListPreload;
class RecoveryWriter;

// Everything between the program's start and the moment the main window waits for the user.
class StartupSequence
{
public:
    // preload, when not null, may hold today's list already read.
    // notices: what the state folder held that was not used, to be told once the window shows.
    StartupSequence(Form1 &window, RecoveryWriter &recovery, ListPreload *preload = nullptr,
                    std::vector<StateNotice> notices = {})
        : m_window(window), m_recovery(recovery), m_preload(preload), m_notices(std::move(notices))
    {
    }

    // False when the program ends during start-up (an invalid command line whose close went
    // through).
    bool run();

private:
    void sizeMemoWindow();
    void placeWindow();
    void readSettings();
    void applyOptionString();
    void openTodaysList();
    // A long list read ahead: the schedule shows its first lines while the window is built and
    // shown, and finishOpening() opens the whole. False for any other list.
    bool showFirstLines(const QString &path, const ListIdentity &identity);
    // False when the program was ended while the window waited for the list.
    bool finishOpening();
    void openAtStartup(const QString &path, const ListIdentity &identity,
                       std::optional<ListFile::LoadResult> alreadyRead);
    void showStartupMessage();
    enum class CommandLineOutcome
    {
        Continue,
        Quit,
        Stay
    };
    CommandLineOutcome readCommandLine();
    void applyFeatureSwitches();
    void announceTodaysEvents();
    void offerRecovery();
    // Tells what the state folder held that was moved aside instead of used, one box each.
    void tellNotices(const std::vector<StateNotice> &notices);

    Form1 &m_window;
    RecoveryWriter &m_recovery;
    ListPreload *m_preload;
    std::vector<StateNotice> m_notices;
    StoredSettings m_stored;
    struct Opening
    {
        QString path;
        ListIdentity identity;
    };
    std::optional<Opening> m_stillReading;
    // More lines than a window shows, read in well under a millisecond.
    static constexpr qsizetype firstLinesBytes = 64 << 10;
};
