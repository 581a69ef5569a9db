#include "gui/schedule/EditingCommands.h"

#include "core/common/MenuName.h"
#include "core/schedule/CleanItemText.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Keypad keys carry their own modifier flag; it says where the key is, not what was held.
Qt::KeyboardModifiers heldModifiers(const QKeyEvent &event)
{
    return event.modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

EditingCommands::EditingCommands(Form1 &window) : QObject(&window), m_window(window)
{
    connect(window.button(3), &QPushButton::clicked, this, &EditingCommands::add);
    connect(window.button(2), &QPushButton::clicked, this, &EditingCommands::insert);
    connect(window.button(1), &QPushButton::clicked, this, &EditingCommands::change);
    connect(window.text1(), &ItemInputBox::enterPressed, this, &EditingCommands::add);
    window.list1()->installEventFilter(this);
    window.list1()->viewport()->installEventFilter(this);
    window.bindCommand(MenuName::kuria, [this] { clearAll(); });
}

void EditingCommands::add()
{
    ScheduleList &schedule = m_window.schedule();
    const QString typed = m_window.text1()->text();
    if (typed.isEmpty()) {
        m_window.setStatus(QStringLiteral("追加する予定のタイトルを入力して下さい。"));
    } else if (CleanItemText(typed).isEmpty()) {
        m_window.setStatus(QStringLiteral("スペースしか入力されていません。"));
    } else {
        // A blank but not empty active box is something the user typed there; it is left alone
        // and the new item queues up behind it.
        if (schedule.isExactlyEmpty())
            schedule.placeFirstItem(typed);
        else
            schedule.addAtEnd(typed);
        m_window.text1()->clear();
        m_window.setStatus(QString());
    }
    m_window.text1()->setFocus();
}

bool EditingCommands::checkTypedTextForRow()
{
    const QString typed = m_window.text1()->text();
    QString problem;
    if (m_window.schedule().pendingCount() == 0)
        problem = QStringLiteral("リストは空です。");
    else if (typed.isEmpty())
        problem = QStringLiteral("予定のタイトルを入力して下さい。");
    else if (CleanItemText(typed).isEmpty())
        problem = QStringLiteral("スペースしか入力されていません。");
    if (problem.isEmpty())
        return true;
    m_window.setStatus(problem);
    m_window.text1()->setFocus();
    return false;
}

void EditingCommands::insert()
{
    if (!checkTypedTextForRow())
        return;
    const int row = selectedRow();
    if (row < 0) {
        m_window.setStatus(QStringLiteral("予定を挿入する場所を選択して下さい。"));
        m_window.list1()->setFocus();
        return;
    }
    m_window.schedule().insertBefore(row, m_window.text1()->text());
    selectRow(row);
    m_window.text1()->clear();
    m_window.text1()->setFocus();
    m_window.setStatus(QString());
}

void EditingCommands::change()
{
    if (!checkTypedTextForRow())
        return;
    const int row = selectedRow();
    if (row < 0) {
        m_window.setStatus(QStringLiteral("変更する予定を選択して下さい。"));
        m_window.list1()->setFocus();
        return;
    }
    m_window.schedule().replaceRow(row, m_window.text1()->text());
    m_window.text1()->clear();
    m_window.setStatus(QString());
    m_window.list1()->setFocus();
}

void EditingCommands::clearAll()
{
    ScheduleList &schedule = m_window.schedule();
    if (schedule.isExactlyEmpty()) {
        m_window.text1()->clear();
        m_window.setStatus(QStringLiteral("リストは空です。"));
        return;
    }
    // The items and the memo go in one change, however many questions lie between them.
    const ScheduleList::Change change(schedule);
    if (schedule.isBlank()) {
        // Only blanks in the active box: nothing worth a question.
        schedule.setActive(QString());
        m_window.text1()->clear();
        m_window.setStatus(QString());
        return;
    }
    const AssistLevel level = m_window.assistLevel();
    if (level != AssistLevel::Low &&
        !m_window.dialogs().askYesNo(
            QStringLiteral("全てクリア"),
            QStringLiteral("リストを空にしますか？削除した予定は元に戻せません。"),
            MessageButton::No)) {
        m_window.setStatus(QString());
        return;
    }
    schedule.clearAll();
    m_window.text1()->clear();
    m_window.setStatus(QStringLiteral("リストを空にしました。"));
    if (schedule.memo().isEmpty())
        return;
    if (level == AssistLevel::High &&
        !m_window.dialogs().askYesNo(
            QStringLiteral("メモクリア"),
            QStringLiteral("メモの内容も空にしますか？\r\n削除したメモは元に戻せません。"),
            MessageButton::Yes))
        return;
    schedule.setMemo(QString());
    m_window.setStatus(QStringLiteral("メモを空にしました。"));
}

void EditingCommands::promoteSelected()
{
    const int row = selectedRow();
    if (row >= 0) {
        m_window.schedule().promote(row);
        forgetSelection();
    }
    m_window.setStatus(QString());
}

bool EditingCommands::eventFilter(QObject *watched, QEvent *event)
{
    QListView *list = m_window.list1();
    if (watched == list && event->type() == QEvent::KeyPress)
        return handleListKey(static_cast<const QKeyEvent &>(*event));
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Taken here rather than passed on: the list would treat a double-click on a row that
        // has just moved away as a fresh click and select whatever now lies under the mouse.
        promoteSelected();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool EditingCommands::handleListKey(const QKeyEvent &event)
{
    const int row = selectedRow();
    if (row < 0)
        return false;
    const Qt::KeyboardModifiers held = heldModifiers(event);
    const int key = event.key();
    if (key == Qt::Key_Delete) {
        removeRow(row);
        return true;
    }
    if (held == Qt::ControlModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        moveRow(row, key == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (held == Qt::ControlModifier && isEnter(key)) {
        quoteRow(row);
        return true;
    }
    if (held == Qt::NoModifier && isEnter(key)) {
        promoteSelected();
        return true;
    }
    return false;
}

void EditingCommands::removeRow(int row)
{
    m_window.schedule().removeRow(row);
    forgetSelection();
    m_window.setStatus(QString());
}

void EditingCommands::moveRow(int row, int step)
{
    const int target = row + step;
    if (target < 0 || target >= m_window.schedule().pendingCount())
        return;
    m_window.schedule().swapRows(row, target);
    selectRow(target);
}

void EditingCommands::quoteRow(int row)
{
    ItemInputBox *input = m_window.text1();
    input->setText(m_window.schedule().pendingText(row));
    input->setFocus(Qt::OtherFocusReason);
    // Already focused boxes get no focus event, so the selection is not left to it.
    input->selectAll();
    m_window.setStatus(QString());
}

int EditingCommands::selectedRow() const
{
    const QModelIndexList selected = m_window.list1()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void EditingCommands::selectRow(int row)
{
    QListView *list = m_window.list1();
    const QModelIndex index = list->model()->index(row, list->modelColumn());
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}

void EditingCommands::forgetSelection()
{
    // The selected item has left the list. The list view would hand the selection on to its
    // neighbour, and a second Delete or Enter would then act on an item the user never chose.
    m_window.list1()->selectionModel()->clearSelection();
}
