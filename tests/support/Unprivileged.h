#pragma once

#include <functional>
#include <optional>

// Runs a check as a user who owns nothing here, so that permission tests mean the same whether
// the tests run as a user or as root (where every permission bit is ignored). As root the check
// runs in a child process that has given up root; otherwise it runs in place. Nothing when the
// privileges could not be given up.
std::optional<bool> runUnprivileged(const std::function<bool()> &check);
