#pragma once

#include <QList>
#include <QTest>

// A table of named row structs as one column "row"; each row's name names the test row.
template <typename Row> void addRows(const QList<Row> &rows)
{
    QTest::addColumn<Row>("row");
    for (const Row &row : rows)
        QTest::newRow(qPrintable(row.name)) << row;
}
