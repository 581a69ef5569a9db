#pragma once

#include "core/common/UserDialogs.h"

#include <QObject>
#include <QString>

class CommandContext;

// The small tools of the 機能 menu: search, random pick, item count and the memo editor. None of
// them changes an item's text; the random pick only fills an empty active position first.
class ToolCommands : public QObject
{
    Q_OBJECT
public:
    explicit ToolCommands(CommandContext &context);

    // 文字列を検索: the dialog works on the whole schedule, the active item at pending row 0;
    // the alarm check goes on meanwhile.
    void search();
    // ランダム選出
    void pickAtRandom();
    // 予定の数をカウント
    void countItems();
    // メモエディタ: shows the editor, or brings it to the front when it is already shown.
    void openMemoEditor();

private:
    // A result the status bar would carry; compact mode hides the status bar, so there a box
    // with this title says it instead.
    void reportResult(const QString &text, const QString &title, MessageIcon icon);
    void bringMemoToFront();

    CommandContext &m_context;
};
