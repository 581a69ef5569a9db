#include "gui/texts/HelpCommands.h"

#include "core/common/MenuName.h"
#include "core/texts/HelpTexts.h"
#include "gui/main/Form1.h"
#include "gui/main/OptionGroup.h"

HelpCommands::HelpCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::hensyufile, [this] { showListName(); });
    for (const HelpTexts::Topic &topic : HelpTexts::helpTopics())
        window.bindCommand(topic.entry, [this, &topic] { showTopic(topic); });
    window.bindCommand(MenuName::version, [this] { showTopic(HelpTexts::versionTopic()); });
    using namespace MenuName;
    for (const char *entry : {kmsg1, kmsg2, kmsg3, kmsg4, kmsg5}) {
        const QString name = QString::fromLatin1(entry);
        window.bindCommand(name, [this, name] { chooseStartupMessage(name); });
    }
}

void HelpCommands::showListName()
{
    m_window.setStatus(QStringLiteral("リスト名表示中"));
    m_window.dialogs().inform(
        QStringLiteral("リスト名"),
        QStringLiteral("現在、%1を編集中").arg(m_window.schedule().listTitle()));
    m_window.setStatus(QString());
}

void HelpCommands::showTopic(const HelpTexts::Topic &topic)
{
    m_window.setStatus(topic.status);
    m_window.dialogs().inform(topic.title, topic.text, MessageIcon::Information);
    m_window.setStatus(QString());
}

void HelpCommands::chooseStartupMessage(const QString &entry)
{
    if (!OptionGroup::choose(m_window, entry))
        return;
    m_window.setStatus(QStringLiteral("起動時のメッセージを変更しました。"));
}
