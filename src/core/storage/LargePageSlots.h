#pragma once

#include <cstddef>

// Fixed-size slots of memory carved from regions of a few megabytes that ask for large pages.
// Memory that a long list fills at once costs a fault per small page when it comes from the heap,
// and in a virtual machine each of those is dear: a million rows in ordinary pages took longer to
// fault in than to read. A region goes back to the system once none of its slots is in use,
// except one kept per size so that a short list emptied and filled again does not map anew.
namespace LargePageSlots {

// The slot sizes there are; a request is rounded up to the next. Anything larger, or smaller
// than the smallest worth a slot, is not for here.
constexpr std::size_t smallestSlot = 64 * 1024;
constexpr std::size_t largestSlot = 128 * 1024;
constexpr std::size_t smallestRequest = 16 * 1024;

// A slot holding at least bytes (smallestRequest to largestSlot); throws std::bad_alloc when the
// system has no room.
void *take(std::size_t bytes);
// Gives back a slot that take(bytes) returned, with the same bytes.
void give(void *slot, std::size_t bytes);

// Regions mapped now, for tests.
std::size_t regionCount();

} // namespace LargePageSlots
