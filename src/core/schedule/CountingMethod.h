#pragma once

// kchoho1 counts only while an item is active; kchoho2 counts from its creation on.
enum class CountingMethod
{
    WhileActive,
    Always
};
