#pragma once

#include <QtGlobal>

#include <compare>

// Names one item for as long as it lives in this run: it goes with the item wherever the item
// is moved, rewritten, parked or brought back by undo, and is never given to another. Nothing of
// it is written anywhere, so an item read from a file gets a new one each time it is read.
class ItemId
{
public:
    constexpr ItemId() = default;
    constexpr explicit ItemId(quint64 value) : m_value(value) {}

    constexpr quint64 value() const { return m_value; }
    // The default one names no item.
    constexpr bool isValid() const { return m_value != 0; }
    auto operator<=>(const ItemId &) const = default;

    // `count` ids never issued before, one after the other; returns the first. Safe from any
    // thread, so a list read elsewhere could be numbered there.
    static ItemId issue(quint64 count = 1);
    // The id `offset` places after this one, for ids issued together.
    constexpr ItemId plus(quint64 offset) const { return ItemId(m_value + offset); }

private:
    quint64 m_value = 0;
};
