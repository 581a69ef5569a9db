#include "HelpCommands.h"

#include "Form1.h"
#include "MenuName.h"

HelpCommands::HelpCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::hensyufile, [this] { showListName(); });
}

void HelpCommands::showListName()
{
    m_window.setStatus(QStringLiteral("リスト名表示中"));
    m_window.dialogs().inform(
        QStringLiteral("リスト名"),
        QStringLiteral("現在、%1を編集中").arg(m_window.schedule().listTitle()));
    m_window.setStatus(QString());
}
