/*
 * Wires the timer into the main view. Each alarm-check tick runs AlarmCheck::tick over the
 * schedule and announces whatever it reports. Button 4 and the menu entries set up an item, switch
 * the timer and choose the notification options. An announcement lifts and shows the window, hands
 * the message to the desktop notifier and opens an information box, and a count of open boxes
 * holds the busy status until the last one closes. The setting dialog runs inside a
 * ModalDialogScope that pauses the timer, and the prefix it returns is put in front of the input
 * text.
 */
#include "gui/timer/TimerCommands.h"

#include "core/menu/MenuName.h"
#include "core/schedule/CleanItemText.h"
#include "core/timer/AlarmCheck.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/ModalDialogScope.h"
#include "gui/context/OptionGroup.h"
#include "gui/platform/FocusReturn.h"
#include "gui/platform/TopLayer.h"
#include "gui/timer/DesktopNotifier.h"
#include "gui/timer/TimerSettingDialog.h"

#include <QScopeGuard>

namespace {
const QString timerTitle = QStringLiteral("タイマー");
}

TimerCommands::TimerCommands(CommandContext &context, std::function<void()> chooseProgram)
    : QObject(context.view().dialogParent()), m_context(context),
      m_chooseProgram(std::move(chooseProgram)), m_notifier(new DesktopNotifier(this))
{
    context.view().onAlarmCheck([this] { checkAlarms(); });
    context.view().onButton(4, [this] { setUpItem(); });
    context.view().bindCommand(MenuName::taima, [this] { switchTimer(); });
    // The const char* entry is captured by value, so each binding passes its own entry name to the
    // chooser.
    for (const char *entry : {MenuName::daiarogu, MenuName::kdaiarogu})
        context.view().bindCommand(entry, [this, entry] { chooseNotificationMethod(entry); });
    for (const char *entry : {MenuName::tzumihuka, MenuName::tyosakujyo, MenuName::tjisakujyo})
        context.view().bindCommand(entry, [this, entry] { chooseAfterNotification(entry); });
}

void TimerCommands::checkAlarms()
{
    // Every announced item is changed before its box opens, so a tick that comes while the box
    // waits finds nothing of it to announce again.
    const AlarmCheck::Outcome outcome =
        AlarmCheck::tick(m_context.schedule(), m_context.clock().now().time(),
                         m_context.options().afterNotification());
    // Only an outcome that reports an announcement opens anything; other ticks do nothing here.
    if (outcome.announced())
        announce(outcome.message);
}

void TimerCommands::announce(const QString &message)
{
    // Taken before the window is lifted, which moves the focus itself.
    const FocusReturn focusBack;
    // Only ForcedDialog raises the window for the alarm; every method shows it.
    if (m_context.options().notificationMethod() == NotificationMethod::ForcedDialog)
        m_context.view().raiseForAlarm();
    m_context.view().showWindow();
    ++m_openBoxes;
    // The guard counts down however inform leaves. For example, box A opens (count 1) and a later
    // tick opens box B (count 2): closing B leaves 1 and the status stays, and closing A brings it
    // to 0 and clears the status.
    const auto closed = qScopeGuard([this] {
        if (--m_openBoxes == 0)
            m_context.view().setStatus(QString());
    });
    m_context.view().setStatus(QStringLiteral("タイマー通知中"));
    // The desktop notification is requested before the box opens, and its reply comes back
    // asynchronously.
    m_notifier->notify(timerTitle, message);
    m_context.dialogs().inform(timerTitle, message, MessageIcon::Information);
}

void TimerCommands::setUpItem()
{
    // Blank input counts as empty here. Only with the usekinoue feature on is the program choice
    // handed over; otherwise the timer path follows.
    if (CleanItemText(m_context.view().inputText()).isEmpty() &&
        m_context.options().featureOn(MenuName::usekinoue)) {
        m_chooseProgram();
        return;
    }
    if (m_context.options().timerOn()) {
        openTimerSetting();
        return;
    }
    m_context.feedback().report({QStringLiteral("タイマー設定がoffになっています。"),
                                 QStringLiteral("タイマー設定"), QString(),
                                 MessageIcon::Information, Feedback::BoxFrom::High,
                                 /*boxReplacesStatus=*/true});
}

void TimerCommands::openTimerSetting()
{
    // No reminder may come up over the dialog or change the items while a time is being chosen.
    // The dialog opens only while タイマーON is checked, so the timer is always the one paused.
    const ModalDialogScope scope(m_context, {.pauseTimer = true,
                                             .openedStatus = {},
                                             .clearStatusOnClose = true,
                                             .moveActiveToPending = false});
    m_context.view().setStatus(QStringLiteral("【タイマー停止中】"));
    TimerSettingDialog dialog(m_context.clock(), m_context.view().dialogParent());
    TopLayer::centerOnScreen(&dialog);
    // A cancelled dialog or an empty prefix leaves the input box as it was; otherwise
    // prefixedInput joins the prefix to the current input text.
    if (dialog.exec() == QDialog::Accepted && !dialog.prefix().isEmpty())
        m_context.view().setInputText(
            TimerSetting::prefixedInput(dialog.prefix(), m_context.view().inputText()));
    // Button 3 is the one EditingCommands binds to add, so the prefixed text is ready to be added.
    m_context.view().focusButton(3);
}

void TimerCommands::switchTimer()
{
    // The option is flipped first, and the alarm check is then started or stopped by its new
    // value.
    m_context.options().setTimerOn(!m_context.options().timerOn());
    if (m_context.options().timerOn()) {
        m_context.view().startAlarmCheck();
        m_context.view().setStatus(QStringLiteral("タイマーをONにしました。"));
    } else {
        m_context.view().stopAlarmCheck();
        m_context.view().setStatus(QStringLiteral("タイマーをOFFにしました。"));
    }
}

void TimerCommands::chooseNotificationMethod(const QString &entry)
{
    if (OptionGroup::choose(m_context, entry))
        m_context.view().setStatus(QStringLiteral("通知方法を変更しました。"));
}

void TimerCommands::chooseAfterNotification(const QString &entry)
{
    if (OptionGroup::choose(m_context, entry))
        m_context.view().setStatus(QStringLiteral("通知後処理を変更しました。"));
}
