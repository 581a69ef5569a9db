#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the program last saw of a file it read or wrote, so that it can tell later whether another
// program has changed the file since.
struct FileFingerprint
{
    // What the system says of the file without reading it. A rewrite moves the change time even
    // when it puts the modification time back; a replace by rename brings another inode.
    struct Stamp
    {
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;  // nanoseconds
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;

        // Nothing for a path that is not a regular file (links followed).
        static std::optional<Stamp> of(const QString &path);
        static std::optional<Stamp> of(int fd);
    };

    Stamp stamp;
    quint64 hash = 0;
    // Where a file read in two parts at once was split: its hash joins that of the bytes before
    // this offset with that of the bytes from it on (ContentHash::joined). 0: one run.
    qint64 hashSplit = 0;
    bool operator==(const FileFingerprint &) const = default;

    // Reads the file whole; nothing when it is not a regular file or cannot be read to its end.
    // The hash is split where hashSplit says.
    static std::optional<FileFingerprint> take(const QString &path, qint64 hashSplit = 0);

    enum class Change
    {
        None,
        Rewritten,
        Removed
    };
    struct Comparison;
    // The file is read only when the system's stamp moved but its size did not; a file whose
    // bytes are the same counts as unchanged, whatever happened to its times.
    Comparison compareWith(const QString &path) const;
};

struct FileFingerprint::Comparison
{
    Change change = Change::None;
    // The file as found, nothing when it is gone: two looks that find the same stamp found
    // the same file.
    std::optional<Stamp> seen;
    // With Change::None: the fingerprint as it stands now, to keep in place of this one, so
    // that a file only touched is not read again next time.
    FileFingerprint current;
};
