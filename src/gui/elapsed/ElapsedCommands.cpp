#include "gui/elapsed/ElapsedCommands.h"

#include "core/common/MenuName.h"
#include "core/elapsed/ElapsedTime.h"
#include "gui/main/Form1.h"
#include "gui/main/OptionGroup.h"

#include <QAction>

namespace {
const QString clearCancelled = QStringLiteral("クリア処理を中断しました。");
}

ElapsedCommands::ElapsedCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::keikajikan, [this] { showActiveElapsed(); });
    window.bindCommand(MenuName::keikareset, [this] { resetActiveElapsed(); });
    window.bindCommand(MenuName::allkreset, [this] { resetAllElapsed(); });
    for (const char *entry : {MenuName::kchoho1, MenuName::kchoho2})
        window.bindCommand(entry, [this, entry] { chooseCountingMethod(entry); });
}

bool ElapsedCommands::confirm(const QString &title, const QString &text, MessageIcon icon)
{
    return m_window.dialogs().showMessage(
               {title, text, icon, MessageButton::Yes | MessageButton::No, MessageButton::No}) ==
           MessageButton::Yes;
}

void ElapsedCommands::showActiveElapsed()
{
    m_window.feedback().statusOrBox(ElapsedTime::show(m_window.schedule()),
                                    QStringLiteral("経過時間を表示"), MessageIcon::Information,
                                    Feedback::CompactBox::Too);
}

void ElapsedCommands::resetActiveElapsed()
{
    if (m_window.assistLevel() == AssistLevel::High &&
        !confirm(QStringLiteral("経過時間をリセット"),
                 QStringLiteral("この予定の経過時間をリセットしますか？"), MessageIcon::Question)) {
        m_window.setStatus(clearCancelled);
        return;
    }
    ElapsedTime::resetActive(m_window.schedule());
    m_window.setStatus(QStringLiteral("経過時間をリセットしました。"));
}

void ElapsedCommands::resetAllElapsed()
{
    m_window.setStatus(QString());
    if (m_window.assistLevel() != AssistLevel::Low &&
        !confirm(QStringLiteral("全ての経過時間をリセット"),
                 QStringLiteral("リスト内にある予定の全ての経過時間をリセットしますか？"),
                 MessageIcon::Information)) {
        m_window.setStatus(clearCancelled);
        return;
    }
    ElapsedTime::resetAll(m_window.schedule());
    m_window.setStatus(QStringLiteral("全ての経過時間をクリアしました。"));
}

void ElapsedCommands::chooseCountingMethod(const QString &entry)
{
    if (entry == QLatin1String(MenuName::kchoho1))
        m_window.setStatus(QString());
    const QString other = entry == QLatin1String(MenuName::kchoho1)
                              ? QString::fromLatin1(MenuName::kchoho2)
                              : QString::fromLatin1(MenuName::kchoho1);
    if (!OptionGroup::choose(m_window, entry))
        return;
    if (m_window.assistLevel() != AssistLevel::Low) {
        m_window.setStatus(QString());
        if (!confirm(QStringLiteral("設定変更"),
                     QStringLiteral("経過時間のカウント方法を変更しますか？\r\n変更した場合、全て"
                                    "の予定の経過時間はリセットされます。"),
                     MessageIcon::Information)) {
            // choose has already moved the choice; the old method, the other entry, stays in
            // force.
            m_window.options().setMarked(other, true);
            m_window.setStatus(QStringLiteral("設定の変更をキャンセルしました。"));
            return;
        }
    }
    // The menu and the schedule agree from here on, whatever the schedule held before.
    m_window.schedule().setCountingMethod(m_window.options().countingMethod());
    ElapsedTime::resetAll(m_window.schedule());
    m_window.setStatus(QStringLiteral("カウント方法を変更しました。"));
}
