#pragma once

#include <QStringList>
#include <QStringView>

#include <functional>

class PendingItemsModel;

// Item texts read where they are kept: how many there are and a view of each. Whatever walks
// through the whole list (search, print, auto-arrange, saving) reads it so, rather than copying
// a million strings first. The views, and this, are valid while what they come from stays
// unchanged.
class ItemTexts
{
public:
    using ItemAt = std::function<QStringView(qsizetype)>;

    ItemTexts() = default;
    ItemTexts(qsizetype count, ItemAt at) : m_count(count), m_at(std::move(at)) {}
    // The strings of a list that outlives this: a list built for a call lives as long as the call.
    ItemTexts(const QStringList &texts) // NOLINT(google-explicit-constructor)
        : m_count(texts.size()), m_at([&texts](qsizetype i) { return QStringView(texts.at(i)); })
    {
    }
    // The texts of the pending items, in the store itself.
    explicit ItemTexts(const PendingItemsModel &items);

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QStringView at(qsizetype i) const { return m_at(i); }

private:
    qsizetype m_count = 0;
    ItemAt m_at;
};
