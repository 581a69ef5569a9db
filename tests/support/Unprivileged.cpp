/*
 * Runs the check in place for an ordinary user; as root it forks a child that becomes the user and
 * group nobody, runs the check there and reports through its exit status.
 */
#include "Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

std::optional<bool> runUnprivileged(const std::function<bool()> &check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group goes first, since a process that is no longer root cannot change it; exit
        // status 2 marks this failure, which the parent reads as nothing.
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
