/*
 * Forwards to SystemMemory::trimAllocator, which does nothing without malloc_trim.
 */
#include "core/storage/MemoryTrim.h"

#include "core/storage/SystemMemory.h"

namespace MemoryTrim {

void releaseFreed()
{
    SystemMemory::trimAllocator();
}

} // namespace MemoryTrim
