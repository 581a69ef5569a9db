#pragma once

#include "core/storage/CharBlock.h"
#include "core/storage/ItemSpans.h"

#include <QStringList>

#include <algorithm>

// Item texts as a list file gives them: one block sized to hold every text exactly, each item a
// span of it, so that a long list reaches the schedule without a string per item.
struct ItemBlock
{
    CharBlock chars;
    // The later rows' texts, when a long file was read in two parts at once.
    CharBlock moreChars;
    ItemSpans spans;

    // The texts copied into one block that holds them exactly, every elapsed index 0.
    template <typename Texts> static ItemBlock fromTexts(const Texts &texts)
    {
        qsizetype total = 0;
        for (const QString &text : texts)
            total += text.size();
        ItemBlock block;
        block.chars = CharBlock(total);
        char16_t *cursor = block.chars.data();
        for (const QString &text : texts) {
            std::copy_n(reinterpret_cast<const char16_t *>(text.constData()), text.size(), cursor);
            // An empty text points at an empty string, as the store's own empty texts do.
            block.spans.push_back({text.isEmpty() ? u"" : cursor, quint32(text.size()), 0, {}});
            cursor += text.size();
        }
        return block;
    }

    QStringList texts() const
    {
        QStringList result;
        result.reserve(qsizetype(spans.size()));
        for (const ItemSpan &span : spans)
            result.append(span.view().toString());
        return result;
    }
};
