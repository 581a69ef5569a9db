#pragma once

#include "core/common/StoredSettings.h"

struct ListIdentity;
class QString;

class Form1;
class RecoveryWriter;

// Everything between the program's start and the moment the main window waits for the user.
class StartupSequence
{
public:
    StartupSequence(Form1 &window, RecoveryWriter &recovery)
        : m_window(window), m_recovery(recovery)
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
    void openAtStartup(const QString &path, const ListIdentity &identity);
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

    Form1 &m_window;
    RecoveryWriter &m_recovery;
    StoredSettings m_stored;
};
