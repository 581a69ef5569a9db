/* Preloaded into the program by the end-to-end tests of interrupted saves: once armed, it counts
 * the calls that change files in the watched folders and kills the program with SIGKILL at the
 * call numbered KILLSHIM_AT, before the call is made, as a power cut or an OOM kill would.
 *
 *   KILLSHIM_WATCH    folders, separated by ':'; a path counts when it is one of them or directly
 *                     in one, or anywhere below one given with a trailing '/'
 *   KILLSHIM_TRIGGER  a file: counting starts with the first watched call after it exists, so
 *                     that only the save under test is counted, not the start-up
 *   KILLSHIM_AT       the call to die at (none: only count)
 *   KILLSHIM_LOG      every counted call as "number call path", written before the call is made
 *
 * Calls on a descriptor count when it was opened on a watched path; close counts only for one
 * opened for writing. Opening counts whatever the flags: the reads of a save are moments between
 * its writes too. */
#define _GNU_SOURCE
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* At most this many folders are kept; any further entries in KILLSHIM_WATCH are dropped without
   notice by the parsing loop in setUp. */
#define MAX_WATCHED 16
/* Descriptors numbered at or above this are never tracked, so writes, syncs and closes on them
   never count. */
#define MAX_FDS 4096

/* Each entry holds the folder with any trailing '/' removed; subtree records that the slash was
   given, and length is the length of the stored path, not of the original entry. */
static struct {
    char path[4096];
    size_t length;
    int subtree;
} watched[MAX_WATCHED];
static int watchedCount;
/* Stays empty when KILLSHIM_TRIGGER is unset, and reached then returns at once, so nothing is ever
   counted, logged or killed. */
static char trigger[4096];
/* Zero when KILLSHIM_AT is unset or not a number; call numbers start at 1, so zero never matches
   and the shim only counts. */
static long killAt;
/* -1 means no log; reached checks this before formatting a line. */
static int logFd = -1;
/* Once set it stays set, so the trigger file is looked up only until its first sighting and may be
   removed afterwards. */
static atomic_int armed;
/* Atomic, so calls from several threads each get a distinct number and exactly one of them can
   match killAt. */
static atomic_long counted;

/* The watched path each descriptor was opened on, and whether it may write. */
static char *fdPath[MAX_FDS];
/* Read only while fdPath holds a path for the same descriptor; close relies on it to skip
   descriptors opened read-only. */
static unsigned char fdWrites[MAX_FDS];

/* Runs when the library is loaded, before the program's main, and reads the environment once;
   later changes to these variables have no effect. */
__attribute__((constructor)) static void setUp(void)
{
    const char *watch = getenv("KILLSHIM_WATCH");
    const char *at = getenv("KILLSHIM_AT");
    const char *log = getenv("KILLSHIM_LOG");
    const char *arm = getenv("KILLSHIM_TRIGGER");
    /* Copied into a fixed buffer, which truncates paths longer than 4095 bytes. */
    if (arm)
        snprintf(trigger, sizeof trigger, "%s", arm);
    /* atol gives 0 for text that is not a number, which means only counting. */
    killAt = at ? atol(at) : 0;
    /* Opened with the raw system call so that the shim's own open wrappers neither see nor count
       the log; O_APPEND keeps each line whole at the end, and O_CLOEXEC keeps programs it starts
       from inheriting it. */
    if (log)
        logFd = (int)syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                             0644);
    /* Splits on ':'; for example "/w/a:/w/b/" gives "/w/a" (length 4, not subtree) and "/w/b"
       (length 4, subtree). The loop ends at the last segment, at an empty rest, or when the table
       is full. */
    for (const char *p = watch; p && *p && watchedCount < MAX_WATCHED;) {
        const char *end = strchr(p, ':');
        size_t length = end ? (size_t)(end - p) : strlen(p);
        /* Empty segments, as in "a::b", and segments too long for the buffer are skipped without
           taking a slot. */
        if (length > 0 && length < sizeof watched[0].path) {
            memcpy(watched[watchedCount].path, p, length);
            /* A lone "/" keeps its slash and is not marked as a subtree, since removing it would
               leave an empty path. */
            int subtree = length > 1 && p[length - 1] == '/';
            if (subtree)
                --length;
            watched[watchedCount].path[length] = '\0';
            watched[watchedCount].length = length;
            watched[watchedCount].subtree = subtree;
            ++watchedCount;
        }
        /* With no further ':' the segment just copied was the last one, and the NULL ends the
           loop. */
        p = end ? end + 1 : NULL;
    }
    /* Whatever the program starts is none of the test's business. */
    unsetenv("LD_PRELOAD");
}

/* RTLD_NEXT finds the next definition of the symbol after this library in lookup order, so the
   wrappers reach the C library's function instead of calling themselves. */
static void *next(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}
/* Declares a function pointer with exactly the wrapped function's type, resolves it on first use
   and keeps it for later calls. */
#define REAL(name) static __typeof__(&name) real_##name; if (!real_##name) real_##name = next(#name)

/* The absolute form of path, taken relative to dirfd; empty when it cannot be told. */
static void absolute(int dirfd, const char *path, char *out, size_t size)
{
    /* Every failure leaves out empty, and isWatched treats an empty path as not watched. */
    out[0] = '\0';
    if (!path)
        return;
    /* Absolute paths are copied as given; "." , ".." and symbolic links are not resolved, so
       matching is purely textual. */
    if (path[0] == '/') {
        snprintf(out, size, "%s", path);
        return;
    }
    /* The working directory is read on every call, so it follows chdir. If it does not fit in 2048
       bytes, getcwd fails and out stays empty. */
    if (dirfd == AT_FDCWD) {
        char cwd[2048];
        if (getcwd(cwd, sizeof cwd))
            snprintf(out, size, "%s/%s", cwd, path);
        return;
    }
    /* A relative path under another directory descriptor resolves only when that descriptor was
       opened on a watched path; an empty path names that directory itself. */
    if (dirfd >= 0 && dirfd < MAX_FDS && fdPath[dirfd])
        snprintf(out, size, path[0] ? "%s/%s" : "%s", fdPath[dirfd], path);
}

static int isWatched(const char *path)
{
    /* An empty path means the location could not be worked out, and it never counts. */
    if (!path[0])
        return 0;
    /* Example with "/w/a" watched (length 4): "/w/a" matches exactly; "/w/ab" fails because the
       next character is not '/'; "/w/a/f" matches because nothing follows after another '/';
       "/w/a/d/f" matches only when the entry is a subtree. */
    for (int i = 0; i < watchedCount; ++i) {
        const size_t length = watched[i].length;
        if (strncmp(path, watched[i].path, length) != 0)
            continue;
        if (path[length] == '\0')
            return 1;
        if (path[length] != '/')
            continue;
        if (watched[i].subtree || !strchr(path + length + 1, '/'))
            return 1;
    }
    return 0;
}

/* Returns NULL for descriptors that are out of range or not opened on a watched path, so callers
   only need to test for NULL. */
static const char *watchedFd(int fd)
{
    return fd >= 0 && fd < MAX_FDS ? fdPath[fd] : NULL;
}

/* Counts one call on a watched path; dies at the chosen one. */
static void reached(const char *call, const char *path)
{
    /* Until armed, every watched call checks whether the trigger exists, using the raw system call
       so no wrapper is entered; the call that first sees the file is counted as number 1. */
    if (!atomic_load(&armed)) {
        if (!trigger[0] || syscall(SYS_faccessat, AT_FDCWD, trigger, F_OK) != 0)
            return;
        atomic_store(&armed, 1);
    }
    /* fetch_add returns the value from before the addition, so adding 1 numbers the calls 1, 2, 3
       and so on. */
    const long number = atomic_fetch_add(&counted, 1) + 1;
    /* The line is written before any kill, and through the raw system call so the write wrapper is
       not re-entered; the fatal call is therefore always the last line in the log. */
    if (logFd >= 0) {
        /* Large enough for a number, a call name and a path of up to 4095 bytes. */
        char line[4400];
        const int length = snprintf(line, sizeof line, "%ld %s %s\n", number, call, path);
        /* snprintf returns the length it would have written, which can exceed the buffer; clamping
           to one less than its size keeps the write inside line, and the newline is then lost. */
        if (length > 0)
            (void)!syscall(SYS_write, logFd, line,
                           (size_t)(length < (int)sizeof line ? length : (int)sizeof line - 1));
    }
    /* SIGKILL cannot be caught, so no handler, atexit function or stdio flush runs. Every caller
       of reached runs before the real call, so the call numbered killAt is never made. */
    if (number == killAt)
        syscall(SYS_kill, getpid(), SIGKILL);
}

/* Counts a call that names a path, after resolving it against dirfd. */
static void reachedAt(const char *call, int dirfd, const char *path)
{
    char full[4096];
    absolute(dirfd, path, full, sizeof full);
    if (isWatched(full))
        reached(call, full);
}

/* Counts a call on a descriptor, using the path saved when it was opened. */
static void reachedFd(const char *call, int fd)
{
    const char *path = watchedFd(fd);
    if (path)
        reached(call, path);
}

/* Runs after the real open; failed opens (negative fd) and descriptors beyond the table leave it
   unchanged. */
static void opened(int fd, int dirfd, const char *path, int flags)
{
    if (fd < 0 || fd >= MAX_FDS)
        return;
    char full[4096];
    absolute(dirfd, path, full, sizeof full);
    /* Drops whatever an earlier descriptor with the same number left behind before recording the
       new one. */
    free(fdPath[fd]);
    /* Only watched paths are stored; NULL for every other path keeps later calls on this
       descriptor from counting. */
    fdPath[fd] = isWatched(full) ? strdup(full) : NULL;
    /* Both O_WRONLY and O_RDWR count as writing, so close is counted for either. */
    fdWrites[fd] = (flags & O_ACCMODE) != O_RDONLY;
}

/* O_TMPFILE shares bits with O_DIRECTORY, so the whole mask has to match; testing any single bit
   would also catch plain directory opens. */
static int needsMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

/* The mode is read from the variable arguments only when the flags call for one, since reading an
   argument that was never passed is undefined; otherwise 0 is passed on and the real call ignores
   it. Counting comes before the real open whether or not that open succeeds, so a kill here lands
   before the file exists. */
#define OPEN_WRAPPER(name, realName)                                                               \
    int name(const char *path, int flags, ...)                                                     \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (needsMode(flags)) {                                                                    \
            va_list args;                                                                          \
            va_start(args, flags);                                                                 \
            mode = va_arg(args, mode_t);                                                           \
            va_end(args);                                                                          \
        }                                                                                          \
        reachedAt(#name, AT_FDCWD, path);                                                          \
        static int (*real)(const char *, int, ...);                                                \
        if (!real)                                                                                 \
            real = next(realName);                                                                 \
        const int fd = real(path, flags, mode);                                                    \
        opened(fd, AT_FDCWD, path, flags);                                                         \
        return fd;                                                                                 \
    }
/* Both names are wrapped because programs built for large files call open64 instead of open. */
OPEN_WRAPPER(open, "open")
OPEN_WRAPPER(open64, "open64")

#define OPENAT_WRAPPER(name, realName)                                                             \
    int name(int dirfd, const char *path, int flags, ...)                                          \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (needsMode(flags)) {                                                                    \
            va_list args;                                                                          \
            va_start(args, flags);                                                                 \
            mode = va_arg(args, mode_t);                                                           \
            va_end(args);                                                                          \
        }                                                                                          \
        reachedAt(#name, dirfd, path);                                                             \
        static int (*real)(int, const char *, int, ...);                                           \
        if (!real)                                                                                 \
            real = next(realName);                                                                 \
        const int fd = real(dirfd, path, flags, mode);                                             \
        opened(fd, dirfd, path, flags);                                                            \
        return fd;                                                                                 \
    }
OPENAT_WRAPPER(openat, "openat")
OPENAT_WRAPPER(openat64, "openat64")

/* The checked forms that fortified code calls when no mode is given. */
#define OPEN2_WRAPPER(name)                                                                        \
    int name(const char *path, int flags)                                                          \
    {                                                                                              \
        reachedAt(#name, AT_FDCWD, path);                                                          \
        static int (*real)(const char *, int);                                                     \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        const int fd = real(path, flags);                                                          \
        opened(fd, AT_FDCWD, path, flags);                                                         \
        return fd;                                                                                 \
    }
OPEN2_WRAPPER(__open_2)
OPEN2_WRAPPER(__open64_2)

#define OPENAT2_WRAPPER(name)                                                                      \
    int name(int dirfd, const char *path, int flags)                                               \
    {                                                                                              \
        reachedAt(#name, dirfd, path);                                                             \
        static int (*real)(int, const char *, int);                                               \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        const int fd = real(dirfd, path, flags);                                                   \
        opened(fd, dirfd, path, flags);                                                            \
        return fd;                                                                                 \
    }
OPENAT2_WRAPPER(__openat_2)
OPENAT2_WRAPPER(__openat64_2)

#define CREAT_WRAPPER(name)                                                                        \
    int name(const char *path, mode_t mode)                                                        \
    {                                                                                              \
        reachedAt(#name, AT_FDCWD, path);                                                          \
        static int (*real)(const char *, mode_t);                                                  \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        const int fd = real(path, mode);                                                           \
        opened(fd, AT_FDCWD, path, O_WRONLY);                                                      \
        return fd;                                                                                 \
    }
CREAT_WRAPPER(creat)
CREAT_WRAPPER(creat64)

int close(int fd)
{
    /* Only closes of descriptors opened for writing on watched paths count; the check comes before
       anything else so read-only closes stay silent. */
    if (watchedFd(fd) && fdWrites[fd])
        reachedFd("close", fd);
    REAL(close);
    /* The slot is cleared before the real close and whatever it returns, so the descriptor number
       is untracked afterwards. */
    if (fd >= 0 && fd < MAX_FDS) {
        free(fdPath[fd]);
        fdPath[fd] = NULL;
    }
    return real_close(fd);
}

/* Counted for any watched descriptor; reachedFd does nothing for descriptors that are not tracked. */
ssize_t write(int fd, const void *buffer, size_t count)
{
    reachedFd("write", fd);
    REAL(write);
    return real_write(fd, buffer, count);
}

#define PWRITE_WRAPPER(name, offsetType)                                                           \
    ssize_t name(int fd, const void *buffer, size_t count, offsetType offset)                      \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static ssize_t (*real)(int, const void *, size_t, offsetType);                             \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd, buffer, count, offset);                                                    \
    }
/* Both offset widths are wrapped because large-file builds call the 64-bit name. */
PWRITE_WRAPPER(pwrite, off_t)
PWRITE_WRAPPER(pwrite64, off64_t)

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    /* A gathered write counts once per call, however many buffers it carries. */
    reachedFd("writev", fd);
    REAL(writev);
    return real_writev(fd, vector, count);
}

#define PWRITEV_WRAPPER(name, offsetType)                                                          \
    ssize_t name(int fd, const struct iovec *vector, int count, offsetType offset)                 \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static ssize_t (*real)(int, const struct iovec *, int, offsetType);                        \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd, vector, count, offset);                                                    \
    }
/* As with pwrite, both offset widths are wrapped. */
PWRITEV_WRAPPER(pwritev, off_t)
PWRITEV_WRAPPER(pwritev64, off64_t)

ssize_t copy_file_range(int in, loff_t *inOffset, int out, loff_t *outOffset, size_t length,
                        unsigned int flags)
{
    /* Counted by the destination descriptor only; copying out of a watched file into an unwatched
       one is not counted. */
    reachedFd("copy_file_range", out);
    REAL(copy_file_range);
    return real_copy_file_range(in, inOffset, out, outOffset, length, flags);
}

ssize_t sendfile(int out, int in, off_t *offset, size_t count)
{
    /* As with copy_file_range, only the descriptor being written to is checked. */
    reachedFd("sendfile", out);
    REAL(sendfile);
    return real_sendfile(out, in, offset, count);
}

#define FD_OFFSET_WRAPPER(name, offsetType)                                                        \
    int name(int fd, offsetType length)                                                            \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static int (*real)(int, offsetType);                                                       \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd, length);                                                                   \
    }
/* Shortening or growing a watched file through its descriptor counts like a write. */
FD_OFFSET_WRAPPER(ftruncate, off_t)
FD_OFFSET_WRAPPER(ftruncate64, off64_t)

#define PATH_OFFSET_WRAPPER(name, offsetType)                                                      \
    int name(const char *path, offsetType length)                                                  \
    {                                                                                              \
        reachedAt(#name, AT_FDCWD, path);                                                          \
        static int (*real)(const char *, offsetType);                                              \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(path, length);                                                                 \
    }
PATH_OFFSET_WRAPPER(truncate, off_t)
PATH_OFFSET_WRAPPER(truncate64, off64_t)

#define FALLOCATE_WRAPPER(name, offsetType)                                                        \
    int name(int fd, int mode, offsetType offset, offsetType length)                               \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static int (*real)(int, int, offsetType, offsetType);                                      \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd, mode, offset, length);                                                     \
    }
FALLOCATE_WRAPPER(fallocate, off_t)
FALLOCATE_WRAPPER(fallocate64, off64_t)

#define POSIX_FALLOCATE_WRAPPER(name, offsetType)                                                  \
    int name(int fd, offsetType offset, offsetType length)                                         \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static int (*real)(int, offsetType, offsetType);                                           \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd, offset, length);                                                           \
    }
POSIX_FALLOCATE_WRAPPER(posix_fallocate, off_t)
POSIX_FALLOCATE_WRAPPER(posix_fallocate64, off64_t)

#define FD_WRAPPER(name)                                                                           \
    int name(int fd)                                                                               \
    {                                                                                              \
        reachedFd(#name, fd);                                                                      \
        static int (*real)(int);                                                                   \
        if (!real)                                                                                 \
            real = next(#name);                                                                    \
        return real(fd);                                                                           \
    }
FD_WRAPPER(fsync)
FD_WRAPPER(fdatasync)
FD_WRAPPER(syncfs)

int sync_file_range(int fd, off64_t offset, off64_t length, unsigned int flags)
{
    /* Counted regardless of the flags, so even a call that only waits for earlier writes counts. */
    reachedFd("sync_file_range", fd);
    REAL(sync_file_range);
    return real_sync_file_range(fd, offset, length, flags);
}

int fchmod(int fd, mode_t mode)
{
    /* Permission and ownership changes count as moments of a save alongside its writes. */
    reachedFd("fchmod", fd);
    REAL(fchmod);
    return real_fchmod(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    /* Counted on any watched descriptor, whether it was opened for writing or not. */
    reachedFd("fchown", fd);
    REAL(fchown);
    return real_fchown(fd, owner, group);
}

int chmod(const char *path, mode_t mode)
{
    /* Path forms resolve against the working directory, just as open does. */
    reachedAt("chmod", AT_FDCWD, path);
    REAL(chmod);
    return real_chmod(path, mode);
}

int fchmodat(int dirfd, const char *path, mode_t mode, int flags)
{
    /* The path is resolved against dirfd; the flags are passed through and not inspected. */
    reachedAt("fchmodat", dirfd, path);
    REAL(fchmodat);
    return real_fchmodat(dirfd, path, mode, flags);
}

int chown(const char *path, uid_t owner, gid_t group)
{
    /* Counted before the real call even when that call fails. */
    reachedAt("chown", AT_FDCWD, path);
    REAL(chown);
    return real_chown(path, owner, group);
}

int fchownat(int dirfd, const char *path, uid_t owner, gid_t group, int flags)
{
    /* Same rule as fchmodat: resolved against dirfd, with the flags passed through. */
    reachedAt("fchownat", dirfd, path);
    REAL(fchownat);
    return real_fchownat(dirfd, path, owner, group, flags);
}

/* A call on two paths counts when either is watched, under the name of the one that is. */
static void reachedEither(const char *call, int fromDir, const char *from, int toDir,
                          const char *to)
{
    /* Each side is resolved on its own, since the two paths may be relative to different
       directories. */
    char fromFull[4096];
    char toFull[4096];
    absolute(fromDir, from, fromFull, sizeof fromFull);
    absolute(toDir, to, toFull, sizeof toFull);
    /* The destination is checked first, so moving a temporary file from outside into a watched
       folder, for example "/tmp/x" to "/w/doc" with "/w" watched, is logged as "/w/doc"; a move
       within watched folders is also logged under the destination. */
    if (isWatched(toFull))
        reached(call, toFull);
    else if (isWatched(fromFull))
        reached(call, fromFull);
}

int rename(const char *from, const char *to)
{
    /* Counted once per call, even when both paths are watched. */
    reachedEither("rename", AT_FDCWD, from, AT_FDCWD, to);
    REAL(rename);
    return real_rename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    /* Each side's directory descriptor resolves only when it was opened on a watched path or is
       AT_FDCWD. */
    reachedEither("renameat", fromDir, from, toDir, to);
    REAL(renameat);
    return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    /* The flags are passed through; a swap of two files counts as a single call. */
    reachedEither("renameat2", fromDir, from, toDir, to);
    REAL(renameat2);
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to)
{
    /* A hard link counts when either the existing file or the new name is watched. */
    reachedEither("link", AT_FDCWD, from, AT_FDCWD, to);
    REAL(link);
    return real_link(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    /* The flags are not inspected, so how the source path is followed does not affect the count. */
    reachedEither("linkat", fromDir, from, toDir, to);
    REAL(linkat);
    return real_linkat(fromDir, from, toDir, to, flags);
}

int symlink(const char *target, const char *path)
{
    /* Only the new link's own path is checked; the target is stored as text and never resolved. */
    reachedAt("symlink", AT_FDCWD, path);
    REAL(symlink);
    return real_symlink(target, path);
}

int unlink(const char *path)
{
    /* Removing a file from a watched folder counts before the file disappears. */
    reachedAt("unlink", AT_FDCWD, path);
    REAL(unlink);
    return real_unlink(path);
}

int unlinkat(int dirfd, const char *path, int flags)
{
    /* Counts for files and for directories alike, whatever the flags. */
    reachedAt("unlinkat", dirfd, path);
    REAL(unlinkat);
    return real_unlinkat(dirfd, path, flags);
}

int remove(const char *path)
{
    /* Counted under its own name, before the removal is made. */
    reachedAt("remove", AT_FDCWD, path);
    REAL(remove);
    return real_remove(path);
}

int rmdir(const char *path)
{
    /* A directory counts when it is itself a watched folder or lies directly in one. */
    reachedAt("rmdir", AT_FDCWD, path);
    REAL(rmdir);
    return real_rmdir(path);
}

int mkdir(const char *path, mode_t mode)
{
    /* Creating a watched folder itself counts, because isWatched also matches exact paths. */
    reachedAt("mkdir", AT_FDCWD, path);
    REAL(mkdir);
    return real_mkdir(path, mode);
}

int mkdirat(int dirfd, const char *path, mode_t mode)
{
    /* Resolved against dirfd, as with the other directory-relative calls. */
    reachedAt("mkdirat", dirfd, path);
    REAL(mkdirat);
    return real_mkdirat(dirfd, path, mode);
}
