#pragma once

#include <QObject>
#include <QString>

class CommandContext;
namespace HelpTexts {
struct Topic;
}

// The help menu's entries and the choice of the start-up message.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    explicit HelpCommands(CommandContext &context);

    // 現在編集中のリスト名
    void showListName();
    // The six help entries and バージョン情報: one box each, its status text while it is open.
    void showTopic(const HelpTexts::Topic &topic);
    // 起動時のメッセージ: the new choice greets at the next start.
    void chooseStartupMessage(const QString &entry);

private:
    CommandContext &m_context;
};
