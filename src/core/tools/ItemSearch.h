#pragma once

#include "core/schedule/ItemTexts.h"

#include <QString>
#include <QStringList>

// Finding an item by a piece of its text.
namespace ItemSearch {

// Exact: the same characters, letter case included. Otherwise the item contains the text, both
// lower-cased by their Unicode mapping, so full-width Latin letters match either case too.
bool matches(const QString &item, const QString &text, bool exactOnly);

// The first row from startRow on (a negative start counts as 0) that matches; -1 when none does.
// Never wraps around to the top. The rows are read where they lie.
int findFrom(const ItemTexts &rows, const QString &text, bool exactOnly, int startRow);
int findFrom(const QStringList &rows, const QString &text, bool exactOnly, int startRow);

} // namespace ItemSearch
