#pragma once

#include <QStringView>

// One pending item: where its text lies in a block of characters, and which of the shared
// elapsed values it holds. Sixteen bytes, so that a million items stay small.
struct ItemSpan
{
    const char16_t *text = nullptr;
    quint32 length = 0;
    quint32 elapsed = 0;

    QStringView view() const { return QStringView(text, qsizetype(length)); }
};
