#include "MemoryTrim.h"

#include "SystemMemory.h"

namespace MemoryTrim {

void releaseFreed()
{
    SystemMemory::trimAllocator();
}

} // namespace MemoryTrim
