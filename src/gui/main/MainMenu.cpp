/*
 * Builds the main window's menu bar from one static table. Each table entry becomes a submenu, a
 * separator or a command action, and every resulting QAction is recorded by name and in table
 * order. follow() then ties the check marks of the option entries to an Options object, so a mark
 * changes only when its option changes. action() throws for a name the table lacks, while menu()
 * answers null for any entry that opens no submenu.
 */
#include "gui/main/MainMenu.h"

#include "gui/context/ActionCollection.h"

#include "core/menu/MenuName.h"
#include "core/settings/Options.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

// The table's order is the menu's order, and depth alone gives the nesting: an entry belongs to
// the nearest earlier entry of smaller depth. The list is built on the first call, and every later
// call returns that same list.
const QList<MainMenu::Entry> &MainMenu::entries()
{
    // Aliases for the feature switch entries, which keep the hiddenBy column short; each of these
    // names is also an entry of its own, listed at depth 3 under usekinou.
    static const char *const windowSwitch = MenuName::usekinouw;
    static const char *const memoSwitch = MenuName::usekinoum;
    static const char *const elapsedSwitch = MenuName::usekinouk;
    static const char *const exeSwitch = MenuName::usekinoue;
    static const char *const printSwitch = MenuName::usekinoup;
    static const char *const saveSwitch = MenuName::usekinouh;
    static const char *const otherSwitch = MenuName::usekinouo;
    // clang-format off
    static const QList<Entry> table = {
        {MenuName::fairu, "ファイル(&F)", 0},
        {MenuName::sinki, "新規作成(&N)", 1},
        {MenuName::hiraku, "開く(&O)", 1, "Ctrl+O"},
        {MenuName::listloader, "リストローダ(&R)", 1, "Ctrl+R"},
        {MenuName::sen10, "-", 1},
        {MenuName::hozon, "保存(&H)", 1, "Ctrl+H"},
        {MenuName::uwagakih, "上書き保存(&S)", 1, "Ctrl+S"},
        {MenuName::shozon, "yotei.txtとして保存(&Y)", 1, "Ctrl+Y"},
        {MenuName::hozonas, "明日の予定として保存(&T)", 1, nullptr, false, saveSwitch},
        {MenuName::tsuikah, "追加保存(&A)", 1, nullptr, false, saveSwitch},
        {MenuName::sen1, "-", 1},
        {MenuName::insatsu, "印刷", 1, "Ctrl+P", false, printSwitch},
        {MenuName::sen13, "-", 1, nullptr, false, printSwitch},
        {MenuName::syuuryou, "終了(&E)", 1},
        {MenuName::rejikesi, "レジストリを削除して終了", 1, nullptr, true},
        {MenuName::kinou, "機能(&K)", 0},
        {MenuName::compact, "コンパクトモード(&M)", 1, nullptr, true, windowSwitch},
        {MenuName::saizen, "最前に表示(&F)", 1, nullptr, true, windowSwitch},
        {MenuName::crset, "クレードルにセット(&D)", 1, nullptr, false, windowSwitch},
        {MenuName::sen2, "-", 1, nullptr, false, windowSwitch},
        {MenuName::freememo, "メモエディタ(&E)", 1, nullptr, false, memoSwitch},
        {MenuName::rand, "ランダム選出(&R)", 1, nullptr, false, otherSwitch},
        {MenuName::kaunto, "予定の数をカウント(&K)", 1, nullptr, false, otherSwitch},
        {MenuName::kensaku, "文字列を検索(&S)", 1, nullptr, false, otherSwitch},
        {MenuName::autoarr, "オートアレンジ(&A)", 1, nullptr, false, otherSwitch},
        {MenuName::sen3, "-", 1},
        {MenuName::settei, "設定", 1},
        {MenuName::cradle, "クレードル", 2, nullptr, false, windowSwitch},
        {MenuName::cradleon, "クレードルON", 3, nullptr, true},
        {MenuName::sen12, "-", 3},
        {MenuName::cradleset, "現在の位置に設置", 3},
        {MenuName::cchange, "配色を変更", 2},
        {MenuName::ccnormal, "Normal", 3, nullptr, true},
        {MenuName::ccmechanical, "Mechanical", 3, nullptr, true},
        {MenuName::ccchalkboard, "Chalkboard", 3, nullptr, true},
        {MenuName::ccpeach, "Peach", 3, nullptr, true},
        {MenuName::ccsky, "Sky", 3, nullptr, true},
        {MenuName::sen9, "-", 3},
        {MenuName::ccseasons, "Seasons", 3, nullptr, true},
        {MenuName::assistlv, "アシストレベル", 2},
        {MenuName::alhigh, "高 - （誤操作を防ぎます）", 3, nullptr, true},
        {MenuName::almiddle, "中 - （推奨）", 3, nullptr, true},
        {MenuName::allow, "低 - （操作性を重視します）", 3, nullptr, true},
        {MenuName::kchoho, "経過時間のカウント方法", 2, nullptr, false, elapsedSwitch},
        {MenuName::kchoho1, "アクティブ(最上部)になった時だけ", 3, nullptr, true},
        {MenuName::kchoho2, "待機中もずっとカウント", 3, nullptr, true},
        {MenuName::kmsg, "起動時のメッセージ", 2},
        {MenuName::kmsg1, "何も表示しない", 3, nullptr, true},
        {MenuName::kmsg2, "時間によって変える", 3, nullptr, true},
        {MenuName::kmsg3, "現在の日時", 3, nullptr, true},
        {MenuName::kmsg4, "今年の残り時間", 3, nullptr, true},
        {MenuName::kmsg5, "リストの存在有無", 3, nullptr, true},
        {MenuName::usekinou, "使用する機能", 2},
        {MenuName::usekinouw, "ウィンドウの状態切り替え機能", 3, nullptr, true},
        {MenuName::usekinoum, "メモエディタ機能", 3, nullptr, true},
        {MenuName::usekinouk, "経過時間のカウント機能", 3, nullptr, true},
        {MenuName::usekinoue, "EXE起動機能", 3, nullptr, true},
        {MenuName::usekinoup, "印刷機能", 3, nullptr, true},
        {MenuName::usekinouh, "補助的保存機能", 3, nullptr, true},
        {MenuName::usekinouo, "その他の補助的機能", 3, nullptr, true},
        {MenuName::transmissivity, "コンパクトモード時の透過率", 2},
        {MenuName::trm0, "0% - （透過しない）", 3, nullptr, true},
        {MenuName::trm25, "25%", 3, nullptr, true},
        {MenuName::trm50, "50%", 3, nullptr, true},
        {MenuName::tuuti, "タイマー設定", 2},
        {MenuName::taima, "タイマーON", 3, nullptr, true},
        {MenuName::thouhou, "通知方法", 3},
        {MenuName::daiarogu, "ダイアログ", 4, nullptr, true},
        {MenuName::kdaiarogu, "強制ダイアログ", 4, nullptr, true},
        {MenuName::tuutigo, "通知後処理", 3},
        {MenuName::tzumihuka, "(通知済)を付加", 4, nullptr, true},
        {MenuName::tyosakujyo, "予定を削除", 4, nullptr, true},
        {MenuName::tjisakujyo, "時刻部分を削除", 4, nullptr, true},
        {MenuName::loginkidou, "ログイン時に起動", 2, nullptr, true},
        {MenuName::sen4, "-", 1},
        {MenuName::allkreset, "全ての経過時間をリセット(&T)", 1, nullptr, false, elapsedSwitch},
        {MenuName::kuria, "全てクリア(&C)", 1},
        {MenuName::sousa, "操作(&S)", 0},
        {MenuName::undo, "元に戻す(&U)", 1, "Ctrl+Z"},
        {MenuName::redo, "やり直し(&R)", 1, "Ctrl+Shift+Z"},
        {MenuName::sen14, "-", 1},
        {MenuName::kanryou, "完了(&K)", 1, "F1"},
        {MenuName::sen5, "-", 1},
        {MenuName::atomawashi, "後まわし(&A)", 1, "F2"},
        {MenuName::horyuu, "保留(&H)", 1, "F3"},
        {MenuName::sen6, "-", 1, nullptr, false, exeSwitch},
        {MenuName::kidou, "起動(&S)", 1, "F4", false, exeSwitch},
        {MenuName::sen11, "-", 1, nullptr, false, elapsedSwitch},
        {MenuName::keikajikan, "経過時間を表示", 1, nullptr, false, elapsedSwitch},
        {MenuName::keikareset, "経過時間をリセット", 1, nullptr, false, elapsedSwitch},
        {MenuName::help, "ヘルプ(&H)", 0},
        {MenuName::help1, "リストの編集方法", 1},
        {MenuName::help2, "タイマーの設定方法", 1},
        {MenuName::help6, "EXE設定方法", 1},
        {MenuName::help3, "日付指定呼び出し", 1},
        {MenuName::help4, "オートアレンジ", 1},
        {MenuName::help5, "経過時間", 1},
        {MenuName::sen7, "-", 1},
        {MenuName::hensyufile, "現在編集中のリスト名", 1},
        {MenuName::sen8, "-", 1},
        {MenuName::version, "バージョン情報", 1},
    };
    // clang-format on
    return table;
}

MainMenu::MainMenu(QMenuBar *bar, ActionCollection &actions, QObject *parent) : QObject(parent)
{
    const QList<Entry> &table = entries();
    QList<QMenu *> parents; // parents[d] holds entries of depth d + 1
    for (int i = 0; i < table.size(); ++i) {
        const Entry &entry = table.at(i);
        const QString name = QString::fromLatin1(entry.name);
        const bool isSeparator = qstrcmp(entry.caption, "-") == 0;
        // An entry opens a submenu exactly when the next entry is deeper. For example, fairu
        // (depth 0) is followed by sinki (depth 1), so it becomes a menu on the bar, and cradle
        // (depth 2) followed by cradleon (depth 3) becomes a submenu. The table's last entry never
        // has children.
        const bool hasChildren = i + 1 < table.size() && table.at(i + 1).depth > entry.depth;
        // Trims the chain of open menus back to this entry's depth, so parents.last() is the menu
        // one level up. For instance, after cradleset (depth 3) comes cchange (depth 2): parents
        // shrinks from four menus to two (kinou's and settei's), and cchange opens under settei. A
        // depth 0 entry empties the chain.
        parents.resize(entry.depth);
        QAction *action = nullptr;
        if (hasChildren) {
            auto *menu = new QMenu(QString::fromUtf8(entry.caption), bar);
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            // For a submenu, the returned action is the menu's own menuAction, and that is what
            // m_actions stores under its name.
            action = entry.depth == 0 ? bar->addMenu(menu) : parents.last()->addMenu(menu);
            parents.append(menu);
        } else if (isSeparator) {
            action = parents.last()->addSeparator();
        } else {
            // Only plain entries come from the collection, so submenus and separators exist in
            // this menu alone.
            action = actions.add(name, QString::fromUtf8(entry.caption));
            parents.last()->addAction(action);
        }
        // Every action, separators and submenu actions included, carries the entry name as its
        // object name, so it can be found by name outside this class.
        action->setObjectName(name);
        // Shortcut text such as "Ctrl+Shift+Z" is parsed by QKeySequence in its portable form.
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (entry.checkable)
            action->setCheckable(true);
        m_actions.insert(name, action);
        m_order.append(action);
    }
}

// Options::entries() names the option entries; each of them must be in the table, or action()
// throws here.
void MainMenu::follow(Options &options)
{
    // The only place where marks and options meet, and only one way: a mark shows its option.
    // A click asks the entry's command, which changes the option (or, asked for what already
    // holds, says so and leaves it); the mark Qt moved at the click is put back first, so that
    // the command finds the option as the user saw it, started from this menu or from anywhere
    // else.
    const QStringList names = Options::entries();
    // names is copied into the lambda because the lambda outlives this call as a slot of
    // Options::changed.
    auto showMarks = [this, &options, names] {
        for (const QString &name : names)
            action(name)->setChecked(options.isMarked(name));
    };
    for (const QString &name : names) {
        QAction *entry = action(name);
        // Qt calls the slots of one signal in the order they were connected, so this reset runs
        // before a command only if follow() ran before that command was connected to the same
        // action. Options is the connection's context, so the connection ends when options is
        // destroyed.
        connect(entry, &QAction::triggered, &options,
                [entry, &options, name] { entry->setChecked(options.isMarked(name)); });
    }
    connect(&options, &Options::changed, this, showMarks);
    // Sets every mark once now, because changed has not fired for the values options already
    // holds.
    showMarks();
}

QAction *MainMenu::action(const QString &name) const
{
    // QHash::value gives null for a missing name, which the test below turns into an exception.
    QAction *found = m_actions.value(name);
    // A name that is not in the table is a fault in the program, never a state to pass over: a
    // quiet null here once made a check mark read as "off".
    if (!found)
        throw std::out_of_range("unknown menu entry: " + name.toStdString());
    return found;
}

QMenu *MainMenu::menu(const QString &name) const
{
    // Null, with no exception, for any name that opens no submenu: plain entries, separators and
    // unknown names alike.
    return m_menus.value(name);
}
