/*
 * Passes a request to give freed memory back on to SystemMemory::trimAllocator.
 */
#include "core/common/MemoryTrim.h"

#include "core/common/SystemMemory.h"

namespace MemoryTrim {

void releaseFreed()
{
    SystemMemory::trimAllocator();
}

} // namespace MemoryTrim
