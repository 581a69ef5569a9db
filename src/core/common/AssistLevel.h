#pragma once

// alhigh, almiddle, allow: how many confirmations and error boxes the commands show.
enum class AssistLevel
{
    High,
    Middle,
    Low
};
