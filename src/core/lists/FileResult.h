#pragma once

#include "core/common/Result.h"

// Every file operation answers with this, so that callers report a failure the same way.
template <typename T = void> using FileResult = Result<T>;
