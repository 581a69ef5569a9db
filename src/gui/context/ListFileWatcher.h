#pragma once

#include "core/lists/FileFingerprint.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class MainView;
class ProgramFolder;
class ScheduleList;
struct ListIdentity;

// What the program last read from or wrote to the current list's file, and whether another
// program has changed that file since. A change made while the program runs is told in the
// status message as soon as it is seen; the saves ask before they write over such a file.
class ListFileWatcher : public QObject
{
    Q_OBJECT
public:
    ListFileWatcher(ScheduleList &schedule, const ProgramFolder &folder, MainView &view,
                    QObject *parent = nullptr);

    // The current list's file at path was just read or written and then held what the
    // fingerprint says; without one, the file as it is now stands for it.
    void remember(const QString &path, const std::optional<FileFingerprint> &fingerprint);

    // A list kept from an earlier run names the file at path again: what that run last read or
    // wrote stands for the file, and without it (nothing known) any file there now counts as
    // changed by another program.
    void rememberRestored(const QString &path, const std::optional<FileFingerprint> &fingerprint);

    // What the current list's file held when the program last read or wrote it.
    std::optional<FileFingerprint> fingerprint() const { return m_fingerprint; }

    // The program itself has deleted the file at path: when it is the current list's, there is
    // nothing left to compare with, and its going is no other program's doing.
    void deletedHere(const QString &path);

    // Whether path is the current list's file and another program has changed it since the
    // program last read or wrote it. A file that has gone does not count: nothing would be lost
    // by writing it.
    bool changedElsewhere(const QString &path);

private:
    void followIdentity(const ListIdentity &identity);
    void forget();
    void watch();
    void lookAgain();
    bool isCurrent(const QString &path) const;
    FileFingerprint::Comparison compare() const;

    const ProgramFolder &m_folder;
    MainView &m_view;
    QFileSystemWatcher m_watcher;
    // Changes come in bursts (a temporary file, then the rename); the file is looked at once
    // they have settled.
    QTimer m_settle;
    // The file with links resolved, the path it was reached by (links kept: a link replaced by a
    // file of its own names another file), and the name the user knows it by.
    QString m_path;
    QString m_named;
    QString m_name;
    std::optional<FileFingerprint> m_fingerprint;
    // The file as it was when a change was last told (nothing inside: it had gone), so that the
    // same change is told once however often the folder stirs.
    std::optional<std::optional<FileFingerprint::Stamp>> m_told;
};
