#pragma once

// What the alarm check does to an item it has announced: tzumihuka puts "(通知済)" in front,
// tyosakujyo removes the item, tjisakujyo strips the time prefix.
enum class AfterNotification
{
    Mark,
    RemoveItem,
    StripTime
};
