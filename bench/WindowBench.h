#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// What a benchmark that runs the main window sets up before the application exists: no screen
// (BENCH_PLATFORM names another platform, "xcb" to paint for a real X server), and a state folder
// of its own, so that a recovery file the user's own program left is not offered, and taken, in
// place of the list measured. Keep it alive for the whole run.
class WindowBench
{
public:
    WindowBench()
    {
        const QByteArray platform = qgetenv("BENCH_PLATFORM");
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_stateFolder.path()));
    }

private:
    QTemporaryDir m_stateFolder;
};
