/*
 * Binds menu entries to help boxes and to the start-up message choice. Each box sets its own
 * status text first and clears the status once the dialogs' inform call returns.
 */
#include "gui/texts/HelpCommands.h"

#include "core/menu/MenuName.h"
#include "core/texts/HelpTexts.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/OptionGroup.h"

HelpCommands::HelpCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::hensyufile, [this] { showListName(); });
    for (const HelpTexts::Topic &topic : HelpTexts::helpTopics())
        context.view().bindCommand(topic.entry, [this, &topic] { showTopic(topic); });
    context.view().bindCommand(MenuName::version, [this] { showTopic(HelpTexts::versionTopic()); });
    using namespace MenuName;
    for (const char *entry : {kmsg1, kmsg2, kmsg3, kmsg4, kmsg5}) {
        // Copied into a QString and captured by value, so each of the five bindings passes its own
        // entry name on.
        const QString name = QString::fromLatin1(entry);
        context.view().bindCommand(name, [this, name] { chooseStartupMessage(name); });
    }
}

void HelpCommands::showListName()
{
    m_context.view().setStatus(QStringLiteral("リスト名表示中"));
    m_context.dialogs().inform(
        QStringLiteral("リスト名"),
        QStringLiteral("現在、%1を編集中").arg(m_context.schedule().listTitle()));
    m_context.view().setStatus(QString());
}

void HelpCommands::showTopic(const HelpTexts::Topic &topic)
{
    m_context.view().setStatus(topic.status);
    m_context.dialogs().inform(topic.title, topic.text, MessageIcon::Information);
    m_context.view().setStatus(QString());
}

void HelpCommands::chooseStartupMessage(const QString &entry)
{
    // When OptionGroup::choose reports no change, the status message is left as it was.
    if (!OptionGroup::choose(m_context, entry))
        return;
    m_context.view().setStatus(QStringLiteral("起動時のメッセージを変更しました。"));
}
