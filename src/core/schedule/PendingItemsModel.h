#pragma once

#include "core/storage/CharBlock.h"
#include "core/storage/ItemBlock.h"
#include "core/storage/ItemSpans.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The pending items and their elapsed values, kept in one row each so that the two can never
// drift apart. Column 0 is the item text (what List1 shows), column 1 the elapsed value (the
// hidden List3).
//
// Lists run to a million items, so a row is a small fixed record: where its text lies in large
// shared blocks of characters, and which of the shared elapsed values it holds (almost all rows
// share "0" or one stamp). Rows sit in chunks (ItemSpans), so a row inserted or removed anywhere
// moves a few thousand records at most.
class PendingItemsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        TextColumn = 0,
        ElapsedColumn = 1
    };

    struct Row
    {
        QString text;
        QString elapsed;
        // None: the row gets a new one as it is stored.
        ItemId id;
        bool operator==(const Row &) const = default;
    };

    // The whole store: the rows, the blocks their texts lie in and the elapsed values they
    // share. Handed out whole, so that a replaced list can come back without a copy.
    struct Contents
    {
        ItemSpans rows;
        std::vector<std::shared_ptr<CharBlock>> blocks;
        qsizetype blockFree = 0;
        char16_t *blockCursor = nullptr;
        qsizetype storedChars = 0;
        qsizetype liveChars = 0;
        QStringList stamps;
        QHash<QString, quint32> stampIndex;
    };

    explicit PendingItemsModel(QObject *parent = nullptr);
    ~PendingItemsModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    Row at(int row) const;
    QString textAt(int row) const;
    // The stored text itself, valid until the next change of the rows.
    QStringView textView(int row) const;
    QString elapsedAt(int row) const;
    ItemId idAt(int row) const { return m_rows[std::size_t(row)].id; }
    // The row holding the item, or -1. The first call after rows were added, removed or moved
    // sorts every row's id once (O(n log n), sixteen bytes a row, let go at the next such
    // change); later ones search that (O(log n)). Rewriting a row keeps it.
    int rowOf(ItemId id) const;
    // The rows themselves, for reading their ids in order.
    const ItemSpans &spans() const { return m_rows; }
    QStringList texts() const;
    // visit(row, text) for every row whose text begins with an ASCII digit, in order: the rows
    // that can carry an alarm time, found without reading the others.
    template <typename Visit> void forEachDigitLedRow(Visit visit) const
    {
        m_rows.forEachDigitLed(
            [&visit](std::size_t row, const ItemSpan &span) { visit(int(row), span.view()); });
    }
    QStringList elapsedValues() const;

    void append(const Row &row);
    void insert(int position, const Row &row);
    void remove(int position);
    // The rows given (ascending, each once) go at once: the views hear of one change of layout,
    // in which the removed rows' indexes become invalid and the others move up.
    void removeRows(const std::vector<int> &positions);
    void setText(int position, const QString &text);
    void setElapsed(int position, const QString &elapsed);
    // Text, elapsed value and id at once, each only where it differs (an id of none keeps the
    // row's own); returns the row as it was.
    Row setRow(int position, const Row &row);
    void swap(int first, int second);
    // Returns the store it replaced.
    Contents reset(const QList<Row> &rows);
    // Trades the whole store for `other`, which gets this one's.
    void swapContents(Contents &other);
    // The items of a read list as the rows, every one with the same elapsed value and a new id;
    // their block becomes the store's own.
    void adopt(ItemBlock &&items, const QString &elapsed);
    // Every row gets the same elapsed value; the texts stay.
    void setAllElapsed(const QString &elapsed);
    // The same for a store handed out.
    static void setAllElapsed(Contents &contents, const QString &elapsed);

    // The rows as they stand, apart from the store: a copy that stays as it is while the rows
    // change, and that another thread may read. The texts are not copied: the copy shares the
    // blocks they lie in, which the store only ever adds to, never overwrites. Each row's
    // elapsed index names an entry of elapsedTable.
    struct Copy
    {
        ItemSpans rows;
        std::vector<std::shared_ptr<CharBlock>> blocks;
        QStringList elapsedTable;

        QStringList texts() const;
    };
    Copy copyRows() const;
    // Such rows become the store's own, each with the value its index names and a new id.
    void adopt(Copy &&copy);

private:
    ItemSpan makeEntry(const Row &row);
    const char16_t *storeText(const QString &text);
    quint32 stampIndex(const QString &elapsed);
    void dropText(const ItemSpan &entry) { m_liveChars -= entry.length; }
    void clearStorage();
    void swapMembers(Contents &other);
    // Empties the store and makes the block and rows its own.
    void storeBlock(ItemBlock &&items);
    // Copies the live texts into fresh blocks once the dead ones outweigh them.
    void compactIfWasteful();
    void rebuild(const std::vector<QString> &texts, const std::vector<QString> &elapsed,
                 const std::vector<ItemId> &ids);
    // Every row a new id, numbered in order.
    void issueIds();
    // The rows' ids have moved: the sorted ids rowOf searches are out of date.
    void forgetIdOrder();

    ItemSpans m_rows;
    // Shared with the copies handed out.
    std::vector<std::shared_ptr<CharBlock>> m_blocks;
    qsizetype m_blockFree = 0; // characters left in the last block
    char16_t *m_blockCursor = nullptr;
    qsizetype m_storedChars = 0;
    qsizetype m_liveChars = 0;
    QStringList m_stamps;
    QHash<QString, quint32> m_stampIndex;
    // Every row's id with its row, by id; empty until rowOf needs it.
    struct IdRow
    {
        ItemId id;
        int row = 0;
    };
    mutable std::vector<IdRow> m_idOrder;
    mutable bool m_idOrderValid = false;
};
