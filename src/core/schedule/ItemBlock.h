#pragma once

#include "CharBlock.h"
#include "ItemSpan.h"

#include <QStringList>

#include <deque>

// Item texts as a list file gives them: one block sized to hold every text exactly, each item a
// span of it, so that a long list reaches the schedule without a string per item.
struct ItemBlock
{
    CharBlock chars;
    ItemSpans spans;

    QStringList texts() const
    {
        QStringList result;
        result.reserve(qsizetype(spans.size()));
        for (const ItemSpan &span : spans)
            result.append(span.view().toString());
        return result;
    }
};
