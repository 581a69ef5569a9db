#pragma once

#include <QString>

// The folder that holds the lists opened by name: where the program file lies when that folder
// is the user's own and he may write there, else the per-user data folder.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &path) : m_path(path) {}

    // Chooses the folder for a program file in binaryDir, falling back to dataDir (created when
    // missing) when binaryDir is not writable, not owned by the running user, or lies under /usr
    // or /opt.
    static ProgramFolder locate(const QString &binaryDir, const QString &dataDir);
    // The folder of the running program file, as Qt gives it once the application exists, but
    // known before: so that today's list can be read while Qt starts. Empty where the system
    // does not tell.
    static QString runningBinaryFolder();

    QString path() const { return m_path; }
    // A bare file name (CurrentListPath of an automatically opened list) names a file here;
    // anything with a folder is taken as it stands.
    QString resolve(const QString &fileNameOrPath) const;

private:
    QString m_path;
};
