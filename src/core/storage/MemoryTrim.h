#pragma once

// Hands memory freed after loading a long list back to the system. The allocator keeps freed
// blocks for reuse, and after large ones it raises the size it maps separately, so without this a
// list read once would keep its temporary copies resident for the whole run.
namespace MemoryTrim {
void releaseFreed();
}
