/*
 * Answers a screen reader for every QLineEdit. Reading, selection, cursor and editing requests go
 * straight to the line edit, and text attributes come back as one run over the whole text.
 * hidesText guards each read of the content: any echo mode other than Normal yields no text, only
 * stars as the value, or nothing at all. wholeRun is public so AccessibleComboBox gives the same
 * single-run answer. Offsets count QString characters throughout, as QLineEdit's own positions do.
 */
#include "gui/platform/AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

AccessibleLineEdit::AccessibleLineEdit(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QAccessibleInterface *AccessibleLineEdit::create(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new AccessibleLineEdit(edit);
    return nullptr;
}

QLineEdit *AccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

bool AccessibleLineEdit::hidesText() const
{
    return lineEdit()->echoMode() != QLineEdit::Normal;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    // A box whose tooltip shows its whole text (the active item, cut by the window) would be read
    // twice: its text, then the tooltip as its description.
    if (t == QAccessible::Description && lineEdit()->accessibleDescription().isEmpty() &&
        lineEdit()->toolTip() == lineEdit()->text())
        return {};
    // found stays empty unless Value is asked for and the box shows something.
    QString found;
    if (t == QAccessible::Value) {
        // Normal echo gives the text itself. Password and PasswordEchoOnEdit give one '*' per
        // character ("abc" gives "***"). NoEcho leaves found empty.
        if (!hidesText())
            found = lineEdit()->text();
        else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
            found = QString(lineEdit()->text().size(), QLatin1Char('*'));
    }
    // An empty value, from an empty box or NoEcho, falls back to the base answer, as do all other
    // kinds of text.
    return found.isEmpty() ? QAccessibleWidget::text(t) : found;
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The validator gets a copy it may adjust. Only an Acceptable result is set, and Intermediate
    // or Invalid leave the box unchanged.
    QString candidate = text;
    if (const QValidator *validator = lineEdit()->validator()) {
        int position = 0;
        if (validator->validate(candidate, position) != QValidator::Acceptable)
            return;
    }
    lineEdit()->setText(candidate);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // A box is either read-only or editable, never both.
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // passwordEdit holds for every echo mode but Normal, NoEcho included.
    state.passwordEdit = hidesText();
    state.selectableText = true;
    return state;
}

void *AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0. Any other index, or no selection, leaves
    // 0..0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, so 2..5 selects three characters from offset 2.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // A password box gives no text for any range. mid stops at the end, so long ranges are cut
    // short.
    if (startOffset > endOffset || hidesText())
        return {};
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // An offset of -2 is taken as the cursor position. The same holds in textAfterOffset,
    // textAtOffset and attributes.
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return int(lineEdit()->text().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString whole = lineEdit()->text();
    // Returns an empty rectangle for hidden text, or for an offset outside 0..size-1.
    if (hidesText() || offset < 0 || offset >= whole.size())
        return {};
    // Measured from the text cursor, the one place in the box whose position Qt tells.
    const QRect cursor = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(lineEdit()->font());
    const int cursorAt = lineEdit()->cursorPosition();
    const int x = cursor.x() + metrics.horizontalAdvance(whole.left(offset)) -
                  metrics.horizontalAdvance(whole.left(cursorAt));
    const QRect rect(x, cursor.y(), metrics.horizontalAdvance(whole.mid(offset, 1)),
                     cursor.height());
    return rect.translated(lineEdit()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    // The screen point is mapped into the box first, since cursorPositionAt takes widget
    // coordinates.
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The cursor goes to the end and then to the start, so each end is brought into view in turn
    // and the cursor rests at startIndex.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    return wholeRun(offset == -2 ? cursorPosition() : offset, characterCount(), startOffset,
                    endOffset);
}

// With count 5, offsets 0 through 5 all give the run 0..5. Offset 5, just past the last character,
// still counts. An empty text at offset 0 gives 0..0.
QString AccessibleLineEdit::wholeRun(int offset, int count, int *startOffset, int *endOffset)
{
    // An offset past the text's end is in no run.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    // Each edit rebuilds the whole string and sets it at once: "abcdef" with 1..3 becomes "adef".
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString &text)
{
    // The text is inserted at offset and the whole string set anew, like deleteText.
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    // The range is replaced by the new text and the whole string set anew, as in the other edits.
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}
