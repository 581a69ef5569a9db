#include "gui/schedule/EditingCommands.h"

#include "core/menu/MenuName.h"
#include "core/schedule/CleanItemText.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

#include <QAction>
#include <QKeyEvent>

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

EditingCommands::EditingCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().onButton(3, [this] { add(); });
    context.view().onButton(2, [this] { insert(); });
    context.view().onButton(1, [this] { change(); });
    context.view().onInputEnter([this] { add(); });
    context.view().onListKey([this](const QKeyEvent &event) { return handleListKey(event); });
    // Taken rather than passed on: the list would treat a double-click on a row that has just
    // moved away as a fresh click and select whatever now lies under the mouse.
    context.view().onListDoubleClick([this] { promoteSelected(); });
    context.view().bindCommand(MenuName::kuria, [this] { clearAll(); });
}

void EditingCommands::add()
{
    ScheduleList &schedule = m_context.schedule();
    const QString typed = m_context.view().inputText();
    if (typed.isEmpty()) {
        m_context.view().setStatus(QStringLiteral("追加する予定のタイトルを入力して下さい。"));
    } else if (CleanItemText(typed).isEmpty()) {
        m_context.view().setStatus(QStringLiteral("スペースしか入力されていません。"));
    } else {
        // A blank but not empty active box is something the user typed there; it is left alone
        // and the new item queues up behind it.
        if (schedule.isExactlyEmpty())
            schedule.placeFirstItem(typed);
        else
            schedule.addAtEnd(typed);
        m_context.view().clearInput();
        m_context.view().setStatus(QString());
    }
    m_context.view().focusInput();
}

bool EditingCommands::checkTypedTextForRow()
{
    const QString typed = m_context.view().inputText();
    QString problem;
    if (m_context.schedule().pendingCount() == 0)
        problem = QStringLiteral("リストは空です。");
    else if (typed.isEmpty())
        problem = QStringLiteral("予定のタイトルを入力して下さい。");
    else if (CleanItemText(typed).isEmpty())
        problem = QStringLiteral("スペースしか入力されていません。");
    if (problem.isEmpty())
        return true;
    m_context.view().setStatus(problem);
    m_context.view().focusInput();
    return false;
}

void EditingCommands::insert()
{
    if (!checkTypedTextForRow())
        return;
    const int row = selectedRow();
    if (row < 0) {
        m_context.view().setStatus(QStringLiteral("予定を挿入する場所を選択して下さい。"));
        m_context.view().focusList();
        return;
    }
    m_context.schedule().insertBefore(row, m_context.view().inputText());
    selectRow(row);
    m_context.view().clearInput();
    m_context.view().focusInput();
    m_context.view().setStatus(QString());
}

void EditingCommands::change()
{
    if (!checkTypedTextForRow())
        return;
    const int row = selectedRow();
    if (row < 0) {
        m_context.view().setStatus(QStringLiteral("変更する予定を選択して下さい。"));
        m_context.view().focusList();
        return;
    }
    m_context.schedule().replaceRow(row, m_context.view().inputText());
    m_context.view().clearInput();
    m_context.view().setStatus(QString());
    m_context.view().focusList();
}

void EditingCommands::clearAll()
{
    ScheduleList &schedule = m_context.schedule();
    if (schedule.isExactlyEmpty()) {
        m_context.view().clearInput();
        m_context.view().setStatus(QStringLiteral("リストは空です。"));
        return;
    }
    // The items and the memo go in one change, however many questions lie between them.
    const ScheduleList::Change change(schedule);
    if (schedule.isBlank()) {
        // Only blanks in the active box: nothing worth a question.
        schedule.setActive(QString());
        m_context.view().clearInput();
        m_context.view().setStatus(QString());
        return;
    }
    const AssistLevel level = m_context.assistLevel();
    if (level != AssistLevel::Low &&
        !m_context.dialogs().askYesNo(QStringLiteral("全てクリア"),
                                      // 元に戻す takes the whole clearing back, memo included: the
                                      // question no longer warns that it cannot.
                                      QStringLiteral("リストを空にしますか？"),
                                      MessageButton::No)) {
        m_context.view().setStatus(QString());
        return;
    }
    schedule.clearAll();
    m_context.view().clearInput();
    m_context.view().setStatus(QStringLiteral("リストを空にしました。"));
    if (schedule.memo().isEmpty())
        return;
    if (level == AssistLevel::High &&
        !m_context.dialogs().askYesNo(QStringLiteral("メモクリア"),
                                      QStringLiteral("メモの内容も空にしますか？"),
                                      MessageButton::Yes))
        return;
    schedule.setMemo(QString());
    m_context.view().setStatus(QStringLiteral("メモを空にしました。"));
}

void EditingCommands::promoteSelected()
{
    const int row = selectedRow();
    if (row >= 0) {
        m_context.schedule().promote(row);
        forgetSelection();
    }
    m_context.view().setStatus(QString());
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
    m_context.schedule().removeRow(row);
    forgetSelection();
    m_context.view().setStatus(QString());
}

void EditingCommands::moveRow(int row, int step)
{
    const int target = row + step;
    if (target < 0 || target >= m_context.schedule().pendingCount())
        return;
    m_context.schedule().swapRows(row, target);
    selectRow(target);
}

void EditingCommands::quoteRow(int row)
{
    m_context.view().setInputText(m_context.schedule().pendingText(row));
    m_context.view().focusInput();
    // Already focused boxes get no focus event, so the selection is not left to it.
    m_context.view().selectAllInput();
    m_context.view().setStatus(QString());
}

int EditingCommands::selectedRow() const
{
    return m_context.view().selectedRow();
}

void EditingCommands::selectRow(int row)
{
    m_context.view().selectRow(row);
}

void EditingCommands::forgetSelection()
{
    // The selected item has left the list. The list view would hand the selection on to its
    // neighbour, and a second Delete or Enter would then act on an item the user never chose.
    m_context.view().clearSelection();
}
