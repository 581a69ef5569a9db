#pragma once

#include "core/storage/ItemId.h"

#include <QStringView>

// One pending item: where its text lies in a block of characters, which of the shared elapsed
// values it holds, and its id. Twenty-four bytes, so that a million items stay small: the id is
// a field here rather than anything kept beside the rows, so it moves with its row for free.
struct ItemSpan
{
    const char16_t *text = nullptr;
    quint32 length = 0;
    quint32 elapsed = 0;
    ItemId id;

    QStringView view() const { return QStringView(text, qsizetype(length)); }
};
