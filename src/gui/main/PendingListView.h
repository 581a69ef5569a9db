#pragma once

#include <QListView>

// List1: the pending items, one line each. Every row is as high as the first, so where a row lies
// is row × height and nothing is laid out per row: a change to one item repaints that line, and
// an insertion or removal only moves the scroll range, however long the list. Only the rows in
// sight are painted. There is no horizontal scrolling; a long item is cut at the right edge with
// "…", and its whole text is then its tooltip (a screen reader reads the whole row anyway).
class PendingListView : public QListView
{
    Q_OBJECT
public:
    explicit PendingListView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;
    void setModel(QAbstractItemModel *model) override;

    // How often the whole view was laid out again; a change to single items leaves it alone.
    int layoutPasses() const { return m_layoutPasses; }
    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    int rowCount() const;
    QModelIndex rowIndex(int row) const;
    QRect rowRect(int row) const;
    // Repaints the rows from first on that are in sight.
    void updateRowsFrom(int first, int last);
    int visibleRowCount() const;
    // A screen reader hears which row the focus is on; nothing while the list lacks the focus.
    void tellRowReached();
    // Whether the row's text does not fit its line and is drawn cut.
    bool isCut(const QModelIndex &index) const;

    mutable int m_rowHeight = -1;
    int m_layoutPasses = 0;
};
