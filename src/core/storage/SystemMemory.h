#pragma once

#include <cstddef>

// Memory taken from the system directly and given back to it, and the allocator told to give
// back what it keeps. Where the system offers no such calls, the heap stands in: blocks are then
// given back whole only, and the hints do nothing.
namespace SystemMemory {

std::size_t pageSize();

// Zeroed memory of bytes (whole pages), or nullptr when the system has no room.
void *take(std::size_t bytes);
// Gives back a block that take() returned, whole.
void giveBack(void *memory, std::size_t bytes);
// Gives back the end of a block from keep (whole pages) on; the first keep bytes stay. False when
// the system cannot give back part of a block, and the block is then as it was.
bool giveBackEnd(void *memory, std::size_t keep, std::size_t bytes);

// Asks for large pages for the whole pages of the range; only a hint.
void adviseLargePages(void *memory, std::size_t bytes);

// Hands the allocator's freed blocks back to the system.
void trimAllocator();

} // namespace SystemMemory
