/*
 * Hands out fixed-size slots carved from 4 MiB regions mapped through SystemMemory, with one mutex
 * held by take, give and regionCount alike. Each of the two size classes keeps a vector of regions
 * whose free mask marks the open slots. take uses the first region with any free bit, lowest slot
 * first, and maps a new region only when no region has one. give finds the region by address, sets
 * the slot's bit again, and unmaps the region once it is wholly free while another wholly free
 * region of the class exists.
 */
#include "core/storage/LargePageSlots.h"

#include "core/storage/SystemMemory.h"

#include <bit>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace LargePageSlots {

namespace {

constexpr std::size_t regionBytes = 4 << 20;

struct Region
{
    char *base = nullptr;
    // Bit i is set while slot i is free.
    std::uint64_t free = 0;
};

struct SizeClass
{
    std::size_t slotBytes;
    std::vector<Region> regions;

    std::uint64_t allFree() const
    {
        const std::size_t slots = regionBytes / slotBytes;
        // 64 KiB slots give 64 per region, so every bit is set; 128 KiB slots give 32, so the mask
        // is (1 << 32) - 1. The branch keeps the shift below 64.
        return slots >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << slots) - 1;
    }
};

struct Pool
{
    std::mutex mutex;
    SizeClass classes[2] = {{smallestSlot, {}}, {largestSlot, {}}};

    SizeClass &classFor(std::size_t bytes)
    {
        // Requests up to 64 KiB go to the small class and all others to the large one, so give
        // must be passed the same bytes as take.
        return bytes <= smallestSlot ? classes[0] : classes[1];
    }
};

Pool &pool()
{
    // Never destroyed: a list torn down after main() returns still gives its slots back here.
    static Pool *const instance = new Pool;
    return *instance;
}

} // namespace

void *take(std::size_t bytes)
{
    Pool &all = pool();
    const std::lock_guard lock(all.mutex);
    SizeClass &size = all.classFor(bytes);
    Region *region = nullptr;
    for (Region &candidate : size.regions) {
        if (candidate.free != 0) {
            region = &candidate;
            break;
        }
    }
    if (!region) {
        void *memory = SystemMemory::take(regionBytes);
        if (!memory)
            throw std::bad_alloc();
        SystemMemory::adviseLargePages(memory, regionBytes);
        region = &size.regions.emplace_back(Region{static_cast<char *>(memory), size.allFree()});
    }
    const int slot = std::countr_zero(region->free);
    region->free &= ~(std::uint64_t(1) << slot);
    // Example: slot 5 of the 64 KiB class starts 5 * 65536 = 327680 bytes past base, and give
    // divides that offset back to 5.
    return region->base + std::size_t(slot) * size.slotBytes;
}

void give(void *slot, std::size_t bytes)
{
    Pool &all = pool();
    const std::lock_guard lock(all.mutex);
    SizeClass &size = all.classFor(bytes);
    const auto at = static_cast<char *>(slot);
    for (auto region = size.regions.begin(); region != size.regions.end(); ++region) {
        if (at < region->base || at >= region->base + regionBytes)
            continue;
        region->free |= std::uint64_t(1) << ((at - region->base) / std::ptrdiff_t(size.slotBytes));
        if (region->free != size.allFree())
            return;
        // One empty region stays for the next list; a second one goes back.
        for (const Region &other : size.regions) {
            if (&other != &*region && other.free == size.allFree()) {
                SystemMemory::giveBack(region->base, regionBytes);
                size.regions.erase(region);
                return;
            }
        }
        return;
    }
}

std::size_t regionCount()
{
    Pool &all = pool();
    const std::lock_guard lock(all.mutex);
    return all.classes[0].regions.size() + all.classes[1].regions.size();
}

} // namespace LargePageSlots
