/*
 * Wraps the system's page-mapping calls where sys/mman.h and unistd.h exist, and otherwise falls
 * back to calloc and free. In that fallback, giveBackEnd refuses and the large-page hint does
 * nothing. Defining ZUMOK_PORTABLE_MEMORY forces the fallback, and malloc_trim is called only
 * under glibc.
 */
#include "core/storage/SystemMemory.h"

#include <cstdint>
#include <cstdlib>

// ZUMOK_PORTABLE_MEMORY builds the heap fallback on any system, to check that it still builds.
#if !defined(ZUMOK_PORTABLE_MEMORY) && __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#define ZUMOK_HAS_MMAP 1
#endif

#if !defined(ZUMOK_PORTABLE_MEMORY) && defined(__GLIBC__) && __has_include(<malloc.h>)
#include <malloc.h>
#define ZUMOK_HAS_MALLOC_TRIM 1
#endif

namespace SystemMemory {

std::size_t pageSize()
{
#if defined(ZUMOK_HAS_MMAP)
    // The page size is asked of the system once and kept in the function-local static.
    static const std::size_t size = std::size_t(sysconf(_SC_PAGESIZE));
    return size;
#else
    return 4096;
#endif
}

void *take(std::size_t bytes)
{
#if defined(ZUMOK_HAS_MMAP)
    // An anonymous private mapping comes back zero-filled, like calloc in the fallback. MAP_FAILED
    // becomes nullptr.
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
#else
    return std::calloc(bytes, 1);
#endif
}

void giveBack(void *memory, std::size_t bytes)
{
#if defined(ZUMOK_HAS_MMAP)
    munmap(memory, bytes);
#else
    (void)bytes;
    std::free(memory);
#endif
}

bool giveBackEnd(void *memory, std::size_t keep, std::size_t bytes)
{
#if defined(ZUMOK_HAS_MMAP)
    munmap(static_cast<char *>(memory) + keep, bytes - keep);
    return true;
#else
    (void)memory;
    (void)keep;
    (void)bytes;
    return false;
#endif
}

void adviseLargePages(void *memory, std::size_t bytes)
{
#if defined(ZUMOK_HAS_MMAP) && defined(MADV_HUGEPAGE)
    // Whole pages only; the ends outside them keep small pages.
    const std::uintptr_t page = pageSize();
    // Example with 4096-byte pages: memory at 5000 and 10000 bytes gives begin 8192 and end 12288,
    // so only that one page is advised.
    const std::uintptr_t begin =
        (reinterpret_cast<std::uintptr_t>(memory) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + bytes) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

void trimAllocator()
{
#if defined(ZUMOK_HAS_MALLOC_TRIM)
    // Argument 0 asks the allocator to keep no spare room at the top of its heap.
    malloc_trim(0);
#endif
}

} // namespace SystemMemory
