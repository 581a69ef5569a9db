#include "gui/timer/TimerCommands.h"

#include "core/common/MenuName.h"
#include "core/schedule/CleanItemText.h"
#include "core/timer/AlarmCheck.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"
#include "gui/main/ModalDialogScope.h"
#include "gui/main/OptionGroup.h"
#include "gui/timer/DesktopNotifier.h"
#include "gui/timer/TimerSettingDialog.h"
#include "gui/tools/LaunchCommands.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {
const QString timerTitle = QStringLiteral("タイマー");
}

TimerCommands::TimerCommands(Form1 &window, LaunchCommands &launch)
    : QObject(&window), m_window(window), m_launch(launch), m_notifier(new DesktopNotifier(this))
{
    // The check runs after the tick has returned, not inside it: a Qt timer does not fire again
    // while its own handler runs, and a reminder box left open inside it would swallow every
    // later reminder. Queued, the ticks go on in the box's event loop, and the next due minute
    // opens a box of its own over the first. A check that arrives after a dialog paused the
    // timer (or タイマーOFF stopped it) in the meantime is dropped, as its tick would have been.
    connect(
        window.timer1(), &QTimer::timeout, this,
        [this] {
            if (m_window.timer1()->isActive())
                checkAlarms();
        },
        Qt::QueuedConnection);
    connect(window.button(4), &QPushButton::clicked, this, &TimerCommands::setUpItem);
    window.bindCommand(MenuName::taima, [this] { switchTimer(); });
    for (const char *entry : {MenuName::daiarogu, MenuName::kdaiarogu})
        window.bindCommand(entry, [this, entry] { chooseNotificationMethod(entry); });
    for (const char *entry : {MenuName::tzumihuka, MenuName::tyosakujyo, MenuName::tjisakujyo})
        window.bindCommand(entry, [this, entry] { chooseAfterNotification(entry); });
}

void TimerCommands::checkAlarms()
{
    // Every announced item is changed before its box opens, so a tick that comes while the box
    // waits finds nothing of it to announce again.
    const AlarmCheck::Outcome outcome = AlarmCheck::tick(
        m_window.schedule(), m_window.clock().now().time(), m_window.options().afterNotification());
    if (outcome.announced())
        announce(outcome.message);
}

void TimerCommands::announce(const QString &message)
{
    if (m_window.options().notificationMethod() == NotificationMethod::ForcedDialog)
        bringWindowForward();
    m_window.show();
    ++m_openBoxes;
    const auto closed = qScopeGuard([this] {
        if (--m_openBoxes == 0)
            m_window.setStatus(QString());
    });
    m_window.setStatus(QStringLiteral("タイマー通知中"));
    m_notifier->notify(timerTitle, message);
    m_window.dialogs().inform(timerTitle, message, MessageIcon::Information);
}

void TimerCommands::bringWindowForward()
{
    if (m_window.isMinimized()) {
        m_window.showNormal();
        return;
    }
    // The main window itself is lifted, since the box opens over it; through the top layer,
    // because a plain raise does not reach above other programs' windows. Unless the user keeps
    // it there, it leaves the top layer again at once and stays in front.
    const bool keepOnTop = m_window.options().alwaysOnTop();
    Form1::setAlwaysOnTop(&m_window, true);
    m_window.raise();
    m_window.activateWindow();
    if (!keepOnTop)
        Form1::setAlwaysOnTop(&m_window, false);
}

void TimerCommands::setUpItem()
{
    if (CleanItemText(m_window.text1()->text()).isEmpty() &&
        m_window.options().featureOn(MenuName::usekinoue)) {
        m_launch.chooseProgram();
        return;
    }
    if (m_window.options().timerOn()) {
        openTimerSetting();
        return;
    }
    m_window.feedback().report({QStringLiteral("タイマー設定がoffになっています。"),
                                QStringLiteral("タイマー設定"), QString(), MessageIcon::Information,
                                Feedback::BoxFrom::High,
                                /*boxReplacesStatus=*/true});
}

void TimerCommands::openTimerSetting()
{
    // No reminder may come up over the dialog or change the items while a time is being chosen.
    // The dialog opens only while タイマーON is checked, so the timer is always the one paused.
    const ModalDialogScope scope(m_window, {.pauseTimer = true,
                                            .openedStatus = {},
                                            .clearStatusOnClose = true,
                                            .moveActiveToPending = false});
    m_window.setStatus(QStringLiteral("【タイマー停止中】"));
    TimerSettingDialog dialog(m_window.clock(), &m_window);
    Form1::centerOnScreen(&dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.prefix().isEmpty())
        m_window.text1()->setText(
            TimerSetting::prefixedInput(dialog.prefix(), m_window.text1()->text()));
    m_window.button(3)->setFocus();
}

void TimerCommands::switchTimer()
{
    // The click has already reversed the check mark.
    if (m_window.options().timerOn()) {
        m_window.timer1()->start();
        m_window.setStatus(QStringLiteral("タイマーをONにしました。"));
    } else {
        m_window.timer1()->stop();
        m_window.setStatus(QStringLiteral("タイマーをOFFにしました。"));
    }
}

void TimerCommands::chooseNotificationMethod(const QString &entry)
{
    if (OptionGroup::choose(m_window, entry))
        m_window.setStatus(QStringLiteral("通知方法を変更しました。"));
}

void TimerCommands::chooseAfterNotification(const QString &entry)
{
    if (OptionGroup::choose(m_window, entry))
        m_window.setStatus(QStringLiteral("通知後処理を変更しました。"));
}
