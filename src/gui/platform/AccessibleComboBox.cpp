/*
 * Gives a non-editable QComboBox an accessible object that exposes the chosen entry as read-only
 * text, name and value. Its popup list is its only child, and opening or closing that list is its
 * action. create is the factory hook and declines other objects and editable boxes. The
 * constructor hooks currentIndexChanged, so a choice made while the box has the focus and its list
 * is closed is spoken through SpokenNotice.
 */
#include "gui/platform/AccessibleComboBox.h"

#include "gui/platform/AccessibleLineEdit.h"
#include "gui/platform/SpokenNotice.h"

#include <QAbstractItemView>
#include <QComboBox>

AccessibleComboBox::AccessibleComboBox(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
    // Open, the list speaks for itself as its rows are reached.
    QObject::connect(comboBox, &QComboBox::currentIndexChanged, comboBox, [comboBox] {
        // An open list announces its own rows, so nothing is said then. The focus check keeps
        // changes made while the user is elsewhere silent.
        if (comboBox->hasFocus() && !comboBox->view()->isVisible())
            SpokenNotice::of(comboBox)->say(comboBox->currentText(), SpokenNotice::Kind::Value);
    });
}

QAccessibleInterface *AccessibleComboBox::create(const QString &, QObject *object)
{
    auto *comboBox = qobject_cast<QComboBox *>(object);
    if (!comboBox || comboBox->isEditable())
        return nullptr;
    return new AccessibleComboBox(comboBox);
}

QComboBox *AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

int AccessibleComboBox::childCount() const
{
    // The popup view is the one child, counted only while the box has a view.
    return comboBox()->view() ? 1 : 0;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    if (index != 0 || !comboBox()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(comboBox()->view());
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    // Only the popup view's interface is child 0. Anything else, null included, gives -1.
    return child && comboBox()->view() && child->object() == comboBox()->view() ? 0 : -1;
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    // As Qt answers on this desktop: the label beside it names it, its name is its value.
    if (t == QAccessible::Name && !comboBox()->accessibleName().isEmpty())
        return comboBox()->accessibleName();
    // Without an accessible name, the current text is both name and value. With one, only Value
    // gives the current text.
    if (t == QAccessible::Name || t == QAccessible::Value)
        return comboBox()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // expanded follows whether the popup is shown, and collapsed is always its opposite.
    state.expanded = comboBox()->view() && comboBox()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.hasPopup = true;
    return state;
}

void *AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// No text is selectable, so any selection asked for is the empty range 0..0, and selectionCount is
// 0.
void AccessibleComboBox::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString AccessibleComboBox::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    // mid stops at the text's end: "Red" asked for 1..10 gives "ed". A start past the end gives an
    // empty string.
    return comboBox()->currentText().mid(startOffset, endOffset - startOffset);
}

int AccessibleComboBox::characterCount() const
{
    return int(comboBox()->currentText().size());
}

QString AccessibleComboBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The whole current text is a single run with no attributes; see wholeRun.
    return AccessibleLineEdit::wholeRun(offset, characterCount(), startOffset, endOffset);
}

QStringList AccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleComboBox::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Both action names toggle the list: they close it when open and open it when closed.
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString &) const
{
    // No key binding is reported for either action.
    return {};
}
