/*
 * Binds the elapsed-time menu entries to commands that show the active item's elapsed time, reset
 * it for one or all items, and switch the counting method. The assist level decides which of them
 * ask first, and each reports its outcome in the status message. Showing goes through Feedback, so
 * compact mode gets a box too.
 */
#include "gui/elapsed/ElapsedCommands.h"

#include "core/elapsed/ElapsedTime.h"
#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/OptionGroup.h"

#include <QAction>

namespace {
const QString clearCancelled = QStringLiteral("クリア処理を中断しました。");
}

ElapsedCommands::ElapsedCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::keikajikan, [this] { showActiveElapsed(); });
    context.view().bindCommand(MenuName::keikareset, [this] { resetActiveElapsed(); });
    context.view().bindCommand(MenuName::allkreset, [this] { resetAllElapsed(); });
    // entry is captured by value, so each lambda passes on the counting entry it was bound for.
    for (const char *entry : {MenuName::kchoho1, MenuName::kchoho2})
        context.view().bindCommand(entry, [this, entry] { chooseCountingMethod(entry); });
}

// Only an explicit Yes counts; any other answer returns false.
bool ElapsedCommands::confirm(const QString &title, const QString &text, MessageIcon icon)
{
    return m_context.dialogs().showMessage(
               {title, text, icon, MessageButton::Yes | MessageButton::No, MessageButton::No}) ==
           MessageButton::Yes;
}

void ElapsedCommands::showActiveElapsed()
{
    m_context.feedback().statusOrBox(ElapsedTime::show(m_context.schedule()),
                                     QStringLiteral("経過時間を表示"), MessageIcon::Information,
                                     Feedback::CompactBox::Too);
}

void ElapsedCommands::resetActiveElapsed()
{
    // Only the high assist level asks before resetting one item, while resetting all items below
    // asks from the middle level up.
    if (m_context.assistLevel() == AssistLevel::High &&
        !confirm(QStringLiteral("経過時間をリセット"),
                 QStringLiteral("この予定の経過時間をリセットしますか？"), MessageIcon::Question)) {
        m_context.view().setStatus(clearCancelled);
        return;
    }
    ElapsedTime::resetActive(m_context.schedule());
    m_context.view().setStatus(QStringLiteral("経過時間をリセットしました。"));
}

void ElapsedCommands::resetAllElapsed()
{
    m_context.view().setStatus(QString());
    if (m_context.assistLevel() != AssistLevel::Low &&
        !confirm(QStringLiteral("全ての経過時間をリセット"),
                 QStringLiteral("リスト内にある予定の全ての経過時間をリセットしますか？"),
                 MessageIcon::Information)) {
        m_context.view().setStatus(clearCancelled);
        return;
    }
    ElapsedTime::resetAll(m_context.schedule());
    m_context.view().setStatus(QStringLiteral("全ての経過時間をクリアしました。"));
}

void ElapsedCommands::chooseCountingMethod(const QString &entry)
{
    if (entry == QLatin1String(MenuName::kchoho1))
        m_context.view().setStatus(QString());
    // Worked out before choose moves the mark, so a cancel can put the mark back on the old
    // method.
    const QString other = entry == QLatin1String(MenuName::kchoho1)
                              ? QString::fromLatin1(MenuName::kchoho2)
                              : QString::fromLatin1(MenuName::kchoho1);
    // If the method is already chosen, nothing is reset and the status already holds choose's
    // message.
    if (!OptionGroup::choose(m_context, entry))
        return;
    // At the low assist level the change goes through without asking.
    if (m_context.assistLevel() != AssistLevel::Low) {
        m_context.view().setStatus(QString());
        if (!confirm(QStringLiteral("設定変更"),
                     QStringLiteral("経過時間のカウント方法を変更しますか？\r\n変更した場合、全て"
                                    "の予定の経過時間はリセットされます。"),
                     MessageIcon::Information)) {
            // choose has already moved the choice; the old method, the other entry, stays in
            // force.
            m_context.options().setMarked(other, true);
            m_context.view().setStatus(QStringLiteral("設定の変更をキャンセルしました。"));
            return;
        }
    }
    // The menu and the schedule agree from here on, whatever the schedule held before.
    m_context.schedule().setCountingMethod(m_context.options().countingMethod());
    // Every item's elapsed time restarts under the new method, as the question warned.
    ElapsedTime::resetAll(m_context.schedule());
    m_context.view().setStatus(QStringLiteral("カウント方法を変更しました。"));
}
