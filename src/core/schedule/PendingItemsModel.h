#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The pending items and their elapsed values, kept in one row each so that the two can never
// drift apart. Column 0 is the item text (what List1 shows), column 1 the elapsed value (the
// hidden List3).
class PendingItemsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { TextColumn = 0, ElapsedColumn = 1 };

    struct Row
    {
        QString text;
        QString elapsed;
        bool operator==(const Row &) const = default;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row &at(int row) const { return m_rows.at(row); }
    QStringList texts() const;
    QStringList elapsedValues() const;

    void append(const Row &row);
    void insert(int position, const Row &row);
    void remove(int position);
    void setText(int position, const QString &text);
    void setElapsed(int position, const QString &elapsed);
    void swap(int first, int second);
    void reset(QList<Row> rows);

private:
    QList<Row> m_rows;
};

// Two implicitly shared strings move as plain bytes, which keeps removals near the top of a
// long list cheap.
Q_DECLARE_TYPEINFO(PendingItemsModel::Row, Q_RELOCATABLE_TYPE);
