#include "core/storage/ItemId.h"

#include <atomic>

ItemId ItemId::issue(quint64 count)
{
    // Zero is the id of no item, so the first one issued is 1.
    static std::atomic<quint64> next{1};
    return ItemId(next.fetch_add(count, std::memory_order_relaxed));
}
