#pragma once

#include "core/common/Result.h"

// What a piece of background work came to: its value, or why there is none (the work threw).
template <typename T> using WorkResult = Result<T>;
