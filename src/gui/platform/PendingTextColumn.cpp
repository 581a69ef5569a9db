/*
 * Only top-level rows, showing at most the source's first column.
 */
#include "gui/platform/PendingTextColumn.h"

int PendingTextColumn::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : qMin(1, sourceModel()->columnCount());
}
