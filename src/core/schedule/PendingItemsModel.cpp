/*
 * Keeps each pending row as a fixed record in ItemSpans: its text is written into shared character
 * blocks, and its elapsed value is an index into a table of distinct stamps. Stored characters are
 * not rewritten in place. Removing or rewriting a row only lowers the live count, and
 * compactIfWasteful rebuilds into fresh blocks once dead characters outweigh live ones. Edits emit
 * the matching Qt model signals, and changes that add, remove or move rows drop the id-to-row
 * index that rowOf builds lazily. Whole stores trade places through Contents, and copyRows hands
 * out rows that share the blocks.
 */
#include "core/schedule/PendingItemsModel.h"

#include <algorithm>
#include <utility>

namespace {
// Large enough that a block holds thousands of items, small enough that the last one of a list
// wastes little.
constexpr qsizetype blockChars = 32 * 1024;
// Every empty text points at this one character, so it takes no block space.
const char16_t emptyText[1] = {0};
} // namespace

PendingItemsModel::PendingItemsModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The store starts with the elapsed table holding "0" at index 0.
    clearStorage();
}

PendingItemsModel::~PendingItemsModel() = default;

int PendingItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : size();
}

int PendingItemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PendingItemsModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end, and roles other than display and edit, give an empty QVariant.
    if (!index.isValid() || index.row() >= size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Any column other than TextColumn reads the elapsed value.
    return index.column() == TextColumn ? textAt(index.row()) : elapsedAt(index.row());
}

QString PendingItemsModel::textAt(int row) const
{
    const ItemSpan &entry = m_rows[std::size_t(row)];
    // Builds a QString from the span's characters; textView instead returns a view into the block.
    return QString(reinterpret_cast<const QChar *>(entry.text), entry.length);
}

QStringView PendingItemsModel::textView(int row) const
{
    const ItemSpan &entry = m_rows[std::size_t(row)];
    return QStringView(entry.text, qsizetype(entry.length));
}

QString PendingItemsModel::elapsedAt(int row) const
{
    return m_stamps.at(m_rows[std::size_t(row)].elapsed);
}

PendingItemsModel::Row PendingItemsModel::at(int row) const
{
    return {textAt(row), elapsedAt(row), idAt(row)};
}

int PendingItemsModel::rowOf(ItemId id) const
{
    if (!id.isValid())
        return -1;
    // The sorted index is built only on demand and reused until forgetIdOrder drops it.
    if (!m_idOrderValid) {
        m_idOrder.clear();
        m_idOrder.reserve(m_rows.size());
        int row = 0;
        for (const ItemSpan &span : m_rows)
            m_idOrder.push_back({span.id, row++});
        std::sort(m_idOrder.begin(), m_idOrder.end(),
                  [](const IdRow &a, const IdRow &b) { return a.id < b.id; });
        m_idOrderValid = true;
    }
    // Binary search over ids; an id not among the rows gives -1.
    const auto found = std::lower_bound(m_idOrder.begin(), m_idOrder.end(), id,
                                        [](const IdRow &a, ItemId b) { return a.id < b; });
    return found != m_idOrder.end() && found->id == id ? found->row : -1;
}

void PendingItemsModel::forgetIdOrder()
{
    // When there is nothing to drop, repeated edits return here at little cost.
    if (!m_idOrderValid && m_idOrder.capacity() == 0)
        return;
    m_idOrderValid = false;
    // Sixteen bytes a row is too much to keep for a question that may not come again.
    std::vector<IdRow>().swap(m_idOrder);
}

void PendingItemsModel::issueIds()
{
    // The rows get the ids first, first.plus(1), and so on, in row order.
    const ItemId first = ItemId::issue(m_rows.size());
    quint64 offset = 0;
    for (ItemSpan &span : m_rows)
        span.id = first.plus(offset++);
    forgetIdOrder();
}

QStringList PendingItemsModel::texts() const
{
    QStringList result;
    result.reserve(size());
    for (const ItemSpan &entry : m_rows)
        result.append(QString(reinterpret_cast<const QChar *>(entry.text), entry.length));
    return result;
}

QStringList PendingItemsModel::elapsedValues() const
{
    QStringList result;
    result.reserve(size());
    for (const ItemSpan &entry : m_rows)
        result.append(m_stamps.at(entry.elapsed));
    return result;
}

const char16_t *PendingItemsModel::storeText(const QString &text)
{
    const qsizetype length = text.size();
    if (length == 0)
        return emptyText;
    // The free space left in the old block is abandoned. With 10 characters free, a 20-character
    // text opens a block of 32768; a 40000-character text gets a block of exactly 40000, leaving
    // none free.
    if (length > m_blockFree) {
        // A text longer than a block gets one of its own.
        const qsizetype size = std::max(length, blockChars);
        m_blocks.push_back(std::make_shared<CharBlock>(size));
        m_blockCursor = m_blocks.back()->data();
        m_blockFree = size;
    }
    char16_t *stored = m_blockCursor;
    std::copy_n(reinterpret_cast<const char16_t *>(text.constData()), length, stored);
    m_blockCursor += length;
    m_blockFree -= length;
    // storedChars counts every character written and liveChars those the rows still use; the
    // difference is what compaction reclaims.
    m_storedChars += length;
    m_liveChars += length;
    return stored;
}

quint32 PendingItemsModel::stampIndex(const QString &elapsed)
{
    // Equal elapsed texts share one index, so a million rows holding "0" use one table entry.
    const auto found = m_stampIndex.constFind(elapsed);
    if (found != m_stampIndex.constEnd())
        return *found;
    const quint32 index = quint32(m_stamps.size());
    m_stamps.append(elapsed);
    m_stampIndex.insert(elapsed, index);
    return index;
}

ItemSpan PendingItemsModel::makeEntry(const Row &row)
{
    // A row without a valid id gets a freshly issued one.
    return {storeText(row.text), quint32(row.text.size()), stampIndex(row.elapsed),
            row.id.isValid() ? row.id : ItemId::issue()};
}

void PendingItemsModel::clearStorage()
{
    // Dropping the block pointers frees a block only once no copy from copyRows still shares it.
    m_rows = ItemSpans();
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_blockCursor = nullptr;
    m_blockFree = 0;
    m_storedChars = 0;
    m_liveChars = 0;
    m_stamps.clear();
    m_stampIndex.clear();
    forgetIdOrder();
    // "0" is what new rows get while time counts only for the active item.
    stampIndex(QStringLiteral("0"));
}

void PendingItemsModel::storeBlock(ItemBlock &&items)
{
    clearStorage();
    // Counting from the spans rather than the block sizes keeps spare block capacity out of the
    // dead count.
    for (const ItemSpan &span : items.spans)
        m_storedChars += span.length;
    m_liveChars = m_storedChars;
    // A block without capacity is not kept.
    for (CharBlock *chars : {&items.chars, &items.moreChars}) {
        if (chars->capacity() > 0)
            m_blocks.push_back(std::make_shared<CharBlock>(std::move(*chars)));
    }
    m_rows = std::move(items.spans);
}

void PendingItemsModel::rebuild(const std::vector<QString> &texts,
                                const std::vector<QString> &elapsed, const std::vector<ItemId> &ids)
{
    // One block holding every text exactly: nothing to spare.
    storeBlock(ItemBlock::fromTexts(texts));
    // texts, elapsed and ids are indexed together, and the loop runs over elapsed, so all three
    // need the same length.
    for (std::size_t i = 0; i < elapsed.size(); ++i) {
        ItemSpan &span = m_rows[i];
        span.elapsed = stampIndex(elapsed[i]);
        span.id = ids[i].isValid() ? ids[i] : ItemId::issue();
    }
}

void PendingItemsModel::compactIfWasteful()
{
    const qsizetype dead = m_storedChars - m_liveChars;
    // Example: with 100000 live and 150000 dead characters, dead exceeds both 131072 and the live
    // count, so the texts are compacted. The stamp table is compacted once it holds more than 1024
    // values and more than twice as many as there are rows.
    const bool textsWasteful = dead > 4 * blockChars && dead > m_liveChars;
    const bool stampsWasteful =
        m_stamps.size() > 1024 && m_stamps.size() > 2 * qsizetype(m_rows.size());
    if (!textsWasteful && !stampsWasteful)
        return;
    std::vector<QString> texts;
    std::vector<QString> elapsed;
    std::vector<ItemId> ids;
    texts.reserve(m_rows.size());
    elapsed.reserve(m_rows.size());
    ids.reserve(m_rows.size());
    // The rows are copied out as strings first, because rebuild clears the storage they are read
    // from.
    for (int row = 0; row < size(); ++row) {
        texts.push_back(textAt(row));
        elapsed.push_back(elapsedAt(row));
        ids.push_back(idAt(row));
    }
    // Same rows, same order, same ids: the views need not hear of it, and rowOf may go on
    // searching the ids it sorted.
    const bool idOrderValid = m_idOrderValid;
    // The sorted ids are set aside because rebuild clears them through clearStorage and
    // forgetIdOrder.
    std::vector<IdRow> idOrder = std::move(m_idOrder);
    rebuild(texts, elapsed, ids);
    m_idOrder = std::move(idOrder);
    m_idOrderValid = idOrderValid;
}

void PendingItemsModel::append(const Row &row)
{
    insert(size(), row);
}

void PendingItemsModel::insert(int position, const Row &row)
{
    // Rows below the insert point shift, so the id index is dropped inside the insert
    // notification.
    beginInsertRows({}, position, position);
    m_rows.insert(std::size_t(position), makeEntry(row));
    forgetIdOrder();
    endInsertRows();
}

void PendingItemsModel::remove(int position)
{
    beginRemoveRows({}, position, position);
    // Only the live count falls; the characters stay in their block until compaction.
    dropText(m_rows[std::size_t(position)]);
    m_rows.erase(std::size_t(position));
    forgetIdOrder();
    endRemoveRows();
    // Compaction keeps the rows and their order, so it runs after the views were told of the
    // removal.
    compactIfWasteful();
}

void PendingItemsModel::removeRows(const std::vector<int> &positions)
{
    if (positions.size() <= 1) {
        if (!positions.empty())
            remove(positions.front());
        return;
    }
    // One layout change replaces a removal signal per row. Example with positions {1,3}: a
    // persistent index at row 2 moves to 1, row 3 becomes invalid, and row 4 moves to 2.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    // Where each persistent index goes: -1 with its row.
    std::vector<int> rowsAfter;
    rowsAfter.reserve(std::size_t(before.size()));
    for (const QModelIndex &index : before) {
        // lower_bound needs positions in ascending order; the count of positions below a row is
        // how far it moves up.
        const auto at = std::lower_bound(positions.begin(), positions.end(), index.row());
        const bool gone = at != positions.end() && *at == index.row();
        rowsAfter.push_back(gone ? -1 : index.row() - int(at - positions.begin()));
    }
    std::vector<std::size_t> rows;
    rows.reserve(positions.size());
    for (const int position : positions) {
        dropText(m_rows[std::size_t(position)]);
        rows.push_back(std::size_t(position));
    }
    m_rows.eraseRows(rows);
    forgetIdOrder();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(rowsAfter[std::size_t(i)] < 0
                         ? QModelIndex()
                         : index(rowsAfter[std::size_t(i)], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
    compactIfWasteful();
}

void PendingItemsModel::setText(int position, const QString &text)
{
    // The new text is written at the block cursor and the old characters become dead; the id index
    // is kept because no row moves.
    ItemSpan entry = m_rows[std::size_t(position)];
    dropText(entry);
    entry.text = storeText(text);
    entry.length = quint32(text.size());
    m_rows.replace(std::size_t(position), entry);
    emit dataChanged(index(position, TextColumn), index(position, TextColumn));
    compactIfWasteful();
}

void PendingItemsModel::setElapsed(int position, const QString &elapsed)
{
    // Compaction runs here too, because every new elapsed text grows the stamp table.
    m_rows[std::size_t(position)].elapsed = stampIndex(elapsed);
    emit dataChanged(index(position, ElapsedColumn), index(position, ElapsedColumn));
    compactIfWasteful();
}

PendingItemsModel::Row PendingItemsModel::setRow(int position, const Row &row)
{
    Row was = at(position);
    if (was.text != row.text)
        setText(position, row.text);
    if (was.elapsed != row.elapsed)
        setElapsed(position, row.elapsed);
    // An id of none keeps the row's own; a different id invalidates the id index.
    if (row.id.isValid() && row.id != was.id) {
        m_rows[std::size_t(position)].id = row.id;
        forgetIdOrder();
    }
    return was;
}

void PendingItemsModel::swap(int first, int second)
{
    const ItemSpan was = m_rows[std::size_t(first)];
    m_rows.replace(std::size_t(first), m_rows[std::size_t(second)]);
    m_rows.replace(std::size_t(second), was);
    forgetIdOrder();
    const int top = std::min(first, second);
    const int bottom = std::max(first, second);
    // Both columns of every row from top to bottom are reported, including the rows between the
    // two swapped ones.
    emit dataChanged(index(top, 0), index(bottom, 1));
}

void PendingItemsModel::swapMembers(Contents &other)
{
    using std::swap;
    swap(m_rows, other.rows);
    swap(m_blocks, other.blocks);
    swap(m_blockFree, other.blockFree);
    swap(m_blockCursor, other.blockCursor);
    swap(m_storedChars, other.storedChars);
    swap(m_liveChars, other.liveChars);
    swap(m_stamps, other.stamps);
    swap(m_stampIndex, other.stampIndex);
    // The id index is not part of Contents; it is dropped and rebuilt on demand.
    forgetIdOrder();
}

void PendingItemsModel::swapContents(Contents &other)
{
    beginResetModel();
    swapMembers(other);
    endResetModel();
}

PendingItemsModel::Contents PendingItemsModel::reset(const QList<Row> &rows)
{
    std::vector<QString> texts;
    std::vector<QString> elapsed;
    std::vector<ItemId> ids;
    texts.reserve(std::size_t(rows.size()));
    elapsed.reserve(std::size_t(rows.size()));
    ids.reserve(std::size_t(rows.size()));
    // The rows are copied out before the store is swapped away, so rows that came from this store
    // stay readable.
    for (const Row &row : rows) {
        texts.push_back(row.text);
        elapsed.push_back(row.elapsed);
        ids.push_back(row.id);
    }
    beginResetModel();
    Contents replaced;
    // Swapping with an empty Contents moves the current store out whole to be returned, and
    // rebuild then fills this one.
    swapMembers(replaced);
    rebuild(texts, elapsed, ids);
    endResetModel();
    return replaced;
}

void PendingItemsModel::adopt(ItemBlock &&items, const QString &elapsed)
{
    beginResetModel();
    storeBlock(std::move(items));
    // Every row shares one stamp, and issueIds replaces whatever ids the spans carried.
    const quint32 stamp = stampIndex(elapsed);
    for (ItemSpan &span : m_rows)
        span.elapsed = stamp;
    issueIds();
    endResetModel();
}

void PendingItemsModel::setAllElapsed(Contents &contents, const QString &elapsed)
{
    // The handed-out table becomes "0" at index 0 plus at most one other value, and every row
    // points at the same index; the texts and blocks are untouched.
    const QString zero = QStringLiteral("0");
    contents.stamps = {zero};
    contents.stampIndex = {{zero, 0}};
    quint32 stamp = 0;
    if (elapsed != zero) {
        contents.stamps.append(elapsed);
        contents.stampIndex.insert(elapsed, 1);
        stamp = 1;
    }
    for (ItemSpan &span : contents.rows)
        span.elapsed = stamp;
}

void PendingItemsModel::setAllElapsed(const QString &elapsed)
{
    m_stamps.clear();
    m_stampIndex.clear();
    stampIndex(QStringLiteral("0"));
    // An elapsed value of "0" finds index 0 again, so the table holds one or two entries.
    const quint32 stamp = stampIndex(elapsed);
    for (ItemSpan &entry : m_rows)
        entry.elapsed = stamp;
    // One dataChanged covers the whole elapsed column, and only when there are rows.
    if (!m_rows.empty())
        emit dataChanged(index(0, ElapsedColumn), index(size() - 1, ElapsedColumn));
}

PendingItemsModel::Copy PendingItemsModel::copyRows() const
{
    // The spans and block pointers are copied, so the blocks live as long as any copy; the stamps
    // go as text.
    return {m_rows, m_blocks, m_stamps};
}

void PendingItemsModel::adopt(Copy &&copy)
{
    beginResetModel();
    // The old store is cleared before the copy's blocks and rows take its place.
    clearStorage();
    for (const ItemSpan &span : copy.rows)
        m_storedChars += span.length;
    m_liveChars = m_storedChars;
    m_blocks = std::move(copy.blocks);
    m_rows = std::move(copy.rows);
    std::vector<quint32> stamps;
    stamps.reserve(std::size_t(copy.elapsedTable.size()));
    // Each index of the copy's table is mapped to this store's own index; a row index outside the
    // table falls back to 0, the "0" entry.
    for (const QString &elapsed : std::as_const(copy.elapsedTable))
        stamps.push_back(stampIndex(elapsed));
    for (ItemSpan &span : m_rows)
        span.elapsed = span.elapsed < stamps.size() ? stamps[span.elapsed] : 0;
    issueIds();
    endResetModel();
}

QStringList PendingItemsModel::Copy::texts() const
{
    QStringList result;
    result.reserve(qsizetype(rows.size()));
    // Each text is built from a view into the blocks the copy shares.
    for (const ItemSpan &span : rows)
        result.append(span.view().toString());
    return result;
}
