#include "MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

const QList<MainMenu::Entry> &MainMenu::entries()
{
    static const char *const windowSwitch = "usekinouw";
    static const char *const memoSwitch = "usekinoum";
    static const char *const elapsedSwitch = "usekinouk";
    static const char *const exeSwitch = "usekinoue";
    static const char *const printSwitch = "usekinoup";
    static const char *const saveSwitch = "usekinouh";
    static const char *const otherSwitch = "usekinouo";
    // clang-format off
    static const QList<Entry> table = {
        {"fairu", "ファイル(&F)", 0},
        {"sinki", "新規作成(&N)", 1},
        {"hiraku", "開く(&O)", 1, "Ctrl+O"},
        {"listloader", "リストローダ(&R)", 1, "Ctrl+R"},
        {"sen10", "-", 1},
        {"hozon", "保存(&H)", 1, "Ctrl+H"},
        {"uwagakih", "上書き保存(&S)", 1, "Ctrl+S"},
        {"shozon", "yotei.txtとして保存(&Y)", 1, "Ctrl+Y"},
        {"hozonas", "明日の予定として保存(&T)", 1, nullptr, false, saveSwitch},
        {"tsuikah", "追加保存(&A)", 1, nullptr, false, saveSwitch},
        {"sen1", "-", 1},
        {"insatsu", "印刷", 1, "Ctrl+P", false, printSwitch},
        {"sen13", "-", 1, nullptr, false, printSwitch},
        {"syuuryou", "終了(&E)", 1},
        {"rejikesi", "レジストリを削除して終了", 1, nullptr, true},
        {"kinou", "機能(&K)", 0},
        {"compact", "コンパクトモード(&M)", 1, nullptr, true, windowSwitch},
        {"saizen", "最前に表示(&F)", 1, nullptr, true, windowSwitch},
        {"crset", "クレードルにセット(&D)", 1, nullptr, false, windowSwitch},
        {"sen2", "-", 1, nullptr, false, windowSwitch},
        {"freememo", "メモエディタ(&E)", 1, nullptr, false, memoSwitch},
        {"rand", "ランダム選出(&R)", 1, nullptr, false, otherSwitch},
        {"kaunto", "予定の数をカウント(&K)", 1, nullptr, false, otherSwitch},
        {"kensaku", "文字列を検索(&S)", 1, nullptr, false, otherSwitch},
        {"autoarr", "オートアレンジ(&A)", 1, nullptr, false, otherSwitch},
        {"sen3", "-", 1},
        {"settei", "設定", 1},
        {"cradle", "クレードル", 2, nullptr, false, windowSwitch},
        {"cradleon", "クレードルON", 3, nullptr, true},
        {"sen12", "-", 3},
        {"cradleset", "現在の位置に設置", 3},
        {"cchange", "配色を変更", 2},
        {"ccnormal", "Normal", 3, nullptr, true},
        {"ccmechanical", "Mechanical", 3, nullptr, true},
        {"ccchalkboard", "Chalkboard", 3, nullptr, true},
        {"ccpeach", "Peach", 3, nullptr, true},
        {"ccsky", "Sky", 3, nullptr, true},
        {"sen9", "-", 3},
        {"ccseasons", "Seasons", 3, nullptr, true},
        {"assistlv", "アシストレベル", 2},
        {"alhigh", "高 - （誤操作を防ぎます）", 3, nullptr, true},
        {"almiddle", "中 - （推奨）", 3, nullptr, true},
        {"allow", "低 - （操作性を重視します）", 3, nullptr, true},
        {"kchoho", "経過時間のカウント方法", 2, nullptr, false, elapsedSwitch},
        {"kchoho1", "アクティブ(最上部)になった時だけ", 3, nullptr, true},
        {"kchoho2", "待機中もずっとカウント", 3, nullptr, true},
        {"kmsg", "起動時のメッセージ", 2},
        {"kmsg1", "何も表示しない", 3, nullptr, true},
        {"kmsg2", "時間によって変える", 3, nullptr, true},
        {"kmsg3", "現在の日時", 3, nullptr, true},
        {"kmsg4", "今年の残り時間", 3, nullptr, true},
        {"kmsg5", "リストの存在有無", 3, nullptr, true},
        {"usekinou", "使用する機能", 2},
        {"usekinouw", "ウィンドウの状態切り替え機能", 3, nullptr, true},
        {"usekinoum", "メモエディタ機能", 3, nullptr, true},
        {"usekinouk", "経過時間のカウント機能", 3, nullptr, true},
        {"usekinoue", "EXE起動機能", 3, nullptr, true},
        {"usekinoup", "印刷機能", 3, nullptr, true},
        {"usekinouh", "補助的保存機能", 3, nullptr, true},
        {"usekinouo", "その他の補助的機能", 3, nullptr, true},
        {"transmissivity", "コンパクトモード時の透過率", 2},
        {"trm0", "0% - （透過しない）", 3, nullptr, true},
        {"trm25", "25%", 3, nullptr, true},
        {"trm50", "50%", 3, nullptr, true},
        {"tuuti", "タイマー設定", 2},
        {"taima", "タイマーON", 3, nullptr, true},
        {"thouhou", "通知方法", 3},
        {"daiarogu", "ダイアログ", 4, nullptr, true},
        {"kdaiarogu", "強制ダイアログ", 4, nullptr, true},
        {"tuutigo", "通知後処理", 3},
        {"tzumihuka", "(通知済)を付加", 4, nullptr, true},
        {"tyosakujyo", "予定を削除", 4, nullptr, true},
        {"tjisakujyo", "時刻部分を削除", 4, nullptr, true},
        {"sen4", "-", 1},
        {"allkreset", "全ての経過時間をリセット(&T)", 1, nullptr, false, elapsedSwitch},
        {"kuria", "全てクリア(&C)", 1},
        {"sousa", "操作(&S)", 0},
        {"kanryou", "完了(&K)", 1, "F1"},
        {"sen5", "-", 1},
        {"atomawashi", "後まわし(&A)", 1, "F2"},
        {"horyuu", "保留(&H)", 1, "F3"},
        {"sen6", "-", 1, nullptr, false, exeSwitch},
        {"kidou", "起動(&S)", 1, "F4", false, exeSwitch},
        {"sen11", "-", 1, nullptr, false, elapsedSwitch},
        {"keikajikan", "経過時間を表示", 1, nullptr, false, elapsedSwitch},
        {"keikareset", "経過時間をリセット", 1, nullptr, false, elapsedSwitch},
        {"help", "ヘルプ(&H)", 0},
        {"help1", "リストの編集方法", 1},
        {"help2", "タイマーの設定方法", 1},
        {"help6", "EXE設定方法", 1},
        {"help3", "日付指定呼び出し", 1},
        {"help4", "オートアレンジ", 1},
        {"help5", "経過時間", 1},
        {"sen7", "-", 1},
        {"hensyufile", "現在編集中のリスト名", 1},
        {"sen8", "-", 1},
        {"version", "バージョン情報", 1},
    };
    // clang-format on
    return table;
}

MainMenu::MainMenu(QMenuBar *bar, QObject *parent) : QObject(parent)
{
    const QList<Entry> &table = entries();
    QList<QMenu *> parents; // parents[d] holds entries of depth d + 1
    for (int i = 0; i < table.size(); ++i) {
        const Entry &entry = table.at(i);
        const QString name = QString::fromLatin1(entry.name);
        const bool isSeparator = qstrcmp(entry.caption, "-") == 0;
        const bool hasChildren = i + 1 < table.size() && table.at(i + 1).depth > entry.depth;
        parents.resize(entry.depth);
        QAction *action = nullptr;
        if (hasChildren) {
            auto *menu = new QMenu(QString::fromUtf8(entry.caption), bar);
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            action = entry.depth == 0 ? bar->addMenu(menu) : parents.last()->addMenu(menu);
            parents.append(menu);
        } else if (isSeparator) {
            action = parents.last()->addSeparator();
        } else {
            action = new QAction(QString::fromUtf8(entry.caption), this);
            parents.last()->addAction(action);
        }
        action->setObjectName(name);
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (entry.checkable)
            action->setCheckable(true);
        m_actions.insert(name, action);
        m_order.append(action);
    }
}

QAction *MainMenu::action(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *MainMenu::menu(const QString &name) const
{
    return m_menus.value(name);
}
