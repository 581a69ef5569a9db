/*
 * A list view whose rows all share the height of row 0. Because of that, row positions, hit tests,
 * scrolling and selection rectangles are worked out by arithmetic on the row number, not by the
 * base list view's per-item layout. The height is measured from the delegate and cached in
 * m_rowHeight. A layout pass, a font or style change, or a data change that includes row 0 resets
 * the cache to -1. Model signals repaint only the on-screen rows from the first changed one, and
 * they keep the scroll range equal to the content height. The view also reports the current and
 * selected rows to screen readers by row number, and it shows a wrapped tool tip only for rows
 * whose text does not fit.
 */
#include "gui/main/PendingListView.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>

// Per-pixel scrolling makes the scroll bar value the pixel offset that every calculation below
// uses. There is no horizontal bar, since each row is as wide as the viewport.
PendingListView::PendingListView(QWidget *parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int PendingListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex PendingListView::rowIndex(int row) const
{
    return model() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

// The cached height is reused until it is reset. Measuring asks the delegate for row 0's size
// hint, and a result of 0 is raised to 1, so the divisions by the row height elsewhere never
// divide by zero.
int PendingListView::rowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    int height = 0;
    if (rowCount() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = rowIndex(0);
        height = itemDelegateForIndex(first)->sizeHint(option, first).height();
        m_rowHeight = std::max(1, height);
        return m_rowHeight;
    }
    // No row to measure yet: a guess that is not kept.
    return std::max(1, fontMetrics().height());
}

QRect PendingListView::rowRect(int row) const
{
    // Example: with 20-pixel rows and offset 50, row 3 starts at 3*20-50 = 10. The product is
    // taken in 64 bits and clamped to half the int range, so a far-off row cannot overflow when
    // QRect adds the height.
    const qint64 top = qint64(row) * rowHeight() - verticalOffset();
    const qint64 clamped = std::clamp<qint64>(top, std::numeric_limits<int>::min() / 2,
                                              std::numeric_limits<int>::max() / 2);
    return QRect(0, int(clamped), viewport()->width(), rowHeight());
}

QRect PendingListView::visualRect(const QModelIndex &index) const
{
    // A hidden list (compact mode) occupies nothing; a screen reader asks this to tell whether
    // a row is showing.
    if (!isVisible() || !index.isValid() || index.parent() != rootIndex() ||
        index.column() != modelColumn() || isIndexHidden(index))
        return {};
    return rowRect(index.row());
}

int PendingListView::visibleRowCount() const
{
    // At least 1, so a page move never becomes zero, even when the viewport is shorter than one
    // row.
    return std::max(1, viewport()->height() / rowHeight());
}

void PendingListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.column() != modelColumn())
        return;
    const qint64 height = rowHeight();
    const qint64 top = index.row() * height;
    const qint64 bottom = top + height;
    const qint64 shown = viewport()->height();
    const qint64 offset = verticalOffset();
    qint64 target = offset;
    // Example for EnsureVisible: row 10 of 20-pixel rows spans 200 to 220. A 100-pixel viewport at
    // offset 50 shows 50 to 150, so the target becomes 220-100 = 120, which puts the row at the
    // bottom edge. A row already in view leaves the offset unchanged.
    switch (hint) {
    case PositionAtTop:
        target = top;
        break;
    case PositionAtBottom:
        target = bottom - shown;
        break;
    case PositionAtCenter:
        target = top - (shown - height) / 2;
        break;
    case EnsureVisible:
        if (top < offset)
            target = top;
        else if (bottom > offset + shown)
            target = bottom - shown;
        break;
    }
    // Clamping to the scroll range leaves the first rows at the top and the last rows at the
    // bottom, even when the hint asks to center them.
    verticalScrollBar()->setValue(
        int(std::clamp<qint64>(target, 0, verticalScrollBar()->maximum())));
}

QModelIndex PendingListView::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0)
        return {};
    // Example: y = 35 at offset 50 with 20-pixel rows gives (35+50)/20 = row 4. A point below the
    // last row yields no index.
    const qint64 row = (qint64(point.y()) + verticalOffset()) / rowHeight();
    if (row >= rowCount())
        return {};
    const QModelIndex index = rowIndex(int(row));
    return isIndexHidden(index) ? QModelIndex() : index;
}

void PendingListView::doItemsLayout()
{
    // All there is to lay out: the row height (the font or the items may have changed) and the
    // scroll range. The base list view would place every row one by one.
    ++m_layoutPasses;
    // Resetting the cache makes the next rowHeight call measure again, so the new font or items
    // take effect.
    m_rowHeight = -1;
    QAbstractItemView::doItemsLayout();
}

void PendingListView::updateGeometries()
{
    // Example: 30 rows of 20 pixels in a 100-pixel viewport give content 600, a range of 0 to 500,
    // a page step of 100 and a single step of one row. Content shorter than the viewport gives the
    // range 0 to 0.
    const qint64 content = qint64(rowCount()) * rowHeight();
    const int shown = viewport()->height();
    const qint64 maximum = std::max<qint64>(0, content - shown);
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(rowHeight());
    bar->setPageStep(shown);
    bar->setRange(0, int(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void PendingListView::scrollContentsBy(int, int dy)
{
    // Only vertical movement exists, and dy is in pixels. Scrolling the viewport's pixels leaves
    // only the uncovered strip to be repainted.
    viewport()->scroll(0, dy);
}

void PendingListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
}

void PendingListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_rowHeight = -1;
    QListView::changeEvent(event);
}

int PendingListView::horizontalOffset() const
{
    return 0;
}

int PendingListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

// With no current row, up, page up and page down go to row 0, and down does too, since -1+1 = 0.
// Example: from row 5 with a page of 4 rows in a 7-row list, page down asks for 9 and the clamp
// gives 6.
QModelIndex PendingListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = rowCount();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int page = visibleRowCount();
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row < 0 ? 0 : row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row < 0 ? 0 : row - page;
        break;
    case MovePageDown:
        target = row < 0 ? 0 : row + page;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        return current;
    }
    return rowIndex(std::clamp(target, 0, count - 1));
}

void PendingListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const QRect area = rect.normalized();
    const int count = rowCount();
    const qint64 height = rowHeight();
    // The rectangle, in viewport coordinates, becomes a range of rows. For example, y from 10 to
    // 45 at offset 0 with 20-pixel rows covers rows 0 to 2.
    const int first = int(std::max<qint64>(0, (area.top() + verticalOffset()) / height));
    const int last = int(std::min<qint64>(count - 1, (area.bottom() + verticalOffset()) / height));
    if (count == 0 || first > last || area.right() < 0 || area.left() >= viewport()->width()) {
        // A rectangle that reaches no row still passes the command on with an empty selection, so
        // a Clear flag in it still clears the old selection.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(rowIndex(first), rowIndex(last)), command);
}

QRegion PendingListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    // Only the part of each range between the first on-screen row and the row at the viewport's
    // bottom edge gets a region.
    const int shownFirst = verticalOffset() / rowHeight();
    const int shownLast = (verticalOffset() + viewport()->height()) / rowHeight();
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        const int first = std::max(range.top(), shownFirst);
        const int last = std::min(range.bottom(), shownLast);
        if (first <= last)
            region += rowRect(first).united(rowRect(last));
    }
    return region;
}

void PendingListView::updateRowsFrom(int first, int last)
{
    // Callers may pass the int maximum as last; the range is cut down to the on-screen rows before
    // the repaint.
    const int shownFirst = verticalOffset() / rowHeight();
    const int shownLast = (verticalOffset() + viewport()->height()) / rowHeight();
    first = std::max(first, shownFirst);
    last = std::min(last, shownLast);
    if (first <= last)
        viewport()->update(rowRect(first).united(rowRect(last)));
}

void PendingListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    // The scroll range grows here at once for the new rows, and every row from start down is
    // repainted because each one has moved.
    updateGeometries();
    // Everything from the new rows down moves.
    updateRowsFrom(start, std::numeric_limits<int>::max());
}

void PendingListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent != rootIndex())
        return;
    // The rows still exist at this point, so only the repaint happens here. The scroll range
    // shrinks in the rowsRemoved slot set up in setModel, once the rows are gone.
    updateRowsFrom(start, std::numeric_limits<int>::max());
}

void PendingListView::setModel(QAbstractItemModel *model)
{
    // Drops every connection from the old model's rowsRemoved to this view, so a replaced model no
    // longer adjusts the scroll range.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::rowsRemoved, this, nullptr);
    QListView::setModel(model);
    // The scroll range follows once the rows are gone.
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent) {
            if (parent == rootIndex())
                updateGeometries();
        });
}

void PendingListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QList<int> &)
{
    // Changes outside the shown column or under another parent are ignored. Roles are not
    // examined, so any change in range is repainted.
    if (!topLeft.isValid() || topLeft.parent() != rootIndex() || topLeft.column() > modelColumn() ||
        bottomRight.column() < modelColumn())
        return;
    // The height is measured from row 0, so only a change that includes row 0 can alter it.
    if (topLeft.row() == 0)
        m_rowHeight = -1;
    updateRowsFrom(topLeft.row(), bottomRight.row());
}

// The base list view names the row of an accessibility event by its place in a layout this
// view never builds, finds none, and so never tells a screen reader which row was reached. The
// rows are all there is to it here: the row is its own number.
void PendingListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    tellRowReached();
}

void PendingListView::tellRowReached()
{
    const QModelIndex current = currentIndex();
    // Sent only while a screen reader is listening, the list has focus and a row is current; the
    // child number is the row itself.
    if (!QAccessible::isActive() || !current.isValid() || !hasFocus())
        return;
    QAccessibleEvent reached(this, QAccessible::Focus);
    reached.setChild(current.row());
    QAccessible::updateAccessibility(&reached);
}

void PendingListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Arriving in the list is arriving at its current row, which a screen reader should say. The
    // list's own news of the focus follows this handler, so the row's is sent after it.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &PendingListView::tellRowReached, Qt::QueuedConnection);
}

void PendingListView::selectionChanged(const QItemSelection &selected,
                                       const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive() || !isVisible())
        return;
    // Only the first index of each selection is reported. value(0) gives an invalid index for an
    // empty list, which skips that event.
    const QModelIndex added = selected.indexes().value(0);
    if (added.isValid()) {
        QAccessibleEvent event(this, QAccessible::SelectionAdd);
        event.setChild(added.row());
        QAccessible::updateAccessibility(&event);
    }
    const QModelIndex removed = deselected.indexes().value(0);
    if (removed.isValid()) {
        QAccessibleEvent event(this, QAccessible::SelectionRemove);
        event.setChild(removed.row());
        QAccessible::updateAccessibility(&event);
    }
}

void PendingListView::paintEvent(QPaintEvent *event)
{
    const int count = rowCount();
    if (count == 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State baseState = option.state;
    const bool enabled = baseState.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // The hovered row comes from the cursor's position now, since a paint event carries no
    // position.
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    const QItemSelectionModel *selections = selectionModel();

    const QRect area = event->rect();
    const qint64 height = rowHeight();
    // Only rows that meet the dirty rectangle are painted, using the same division as indexAt.
    const int first = int(std::max<qint64>(0, (area.top() + qint64(verticalOffset())) / height));
    const int last =
        int(std::min<qint64>(count - 1, (area.bottom() + qint64(verticalOffset())) / height));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = rowIndex(row);
        if (isIndexHidden(index))
            continue;
        option.rect = rowRect(row);
        option.state = baseState;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        // A disabled view keeps its base state and palette. An enabled view paints items that lack
        // ItemIsEnabled in the disabled color group.
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        // setFlag both sets and clears the flag, which matters because option carries state over
        // from the previous row except where it is reset.
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool PendingListView::isCut(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rowRect(index.row());
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect textArea = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    // The style keeps this much room on either side of the text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // Example: if the focus frame margin metric is 2, the margin is 3, so a 200-pixel text area
    // fits text up to 194 pixels wide.
    return option.fontMetrics.horizontalAdvance(option.text) > textArea.width() - 2 * margin;
}

bool PendingListView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    // Over a row that fits, or past the last row, any shown tip is hidden. Returning true keeps
    // the base view from showing a tip of its own.
    if (!index.isValid() || !isCut(index)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Plain text, wrapped: an item may be far wider than the screen.
    QToolTip::showText(
        help->globalPos(),
        Qt::convertFromPlainText(index.data(Qt::DisplayRole).toString(), Qt::WhiteSpaceNormal),
        viewport(), visualRect(index));
    return true;
}
