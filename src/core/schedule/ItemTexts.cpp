/*
 * Reads the pending items' texts in place through a reference to the model.
 */
#include "core/schedule/ItemTexts.h"

#include "core/schedule/PendingItemsModel.h"

ItemTexts::ItemTexts(const PendingItemsModel &items)
    : m_count(items.size()), m_at([&items](qsizetype i) { return items.textView(int(i)); })
{
}
