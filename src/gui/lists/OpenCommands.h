#pragma once

#include <QObject>

class CommandContext;

// The commands that replace the whole schedule: 開く and 新規作成, both after the discard
// question, and the list loader, from which a day's list is opened.
class OpenCommands : public QObject
{
    Q_OBJECT
public:
    explicit OpenCommands(CommandContext &context);

    // 開く
    void openListFile();
    // 新規作成
    void startNewList();
    // リストローダ: the loader is shown with the alarm check paused.
    void showListLoader();

private:
    CommandContext &m_context;
};
