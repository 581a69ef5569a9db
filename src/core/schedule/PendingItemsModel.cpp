#include "PendingItemsModel.h"

int PendingItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PendingItemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PendingItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const Row &row = m_rows.at(index.row());
    return index.column() == TextColumn ? row.text : row.elapsed;
}

QStringList PendingItemsModel::texts() const
{
    QStringList result;
    result.reserve(m_rows.size());
    for (const Row &row : m_rows)
        result.append(row.text);
    return result;
}

QStringList PendingItemsModel::elapsedValues() const
{
    QStringList result;
    result.reserve(m_rows.size());
    for (const Row &row : m_rows)
        result.append(row.elapsed);
    return result;
}

void PendingItemsModel::append(const Row &row)
{
    insert(int(m_rows.size()), row);
}

void PendingItemsModel::insert(int position, const Row &row)
{
    beginInsertRows({}, position, position);
    m_rows.insert(position, row);
    endInsertRows();
}

void PendingItemsModel::remove(int position)
{
    beginRemoveRows({}, position, position);
    m_rows.removeAt(position);
    endRemoveRows();
}

void PendingItemsModel::setText(int position, const QString &text)
{
    m_rows[position].text = text;
    emit dataChanged(index(position, TextColumn), index(position, TextColumn));
}

void PendingItemsModel::setElapsed(int position, const QString &elapsed)
{
    m_rows[position].elapsed = elapsed;
    emit dataChanged(index(position, ElapsedColumn), index(position, ElapsedColumn));
}

void PendingItemsModel::swap(int first, int second)
{
    m_rows.swapItemsAt(first, second);
    const int top = std::min(first, second);
    const int bottom = std::max(first, second);
    emit dataChanged(index(top, 0), index(bottom, 1));
}

void PendingItemsModel::reset(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}
