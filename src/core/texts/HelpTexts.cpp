/*
 * Builds the help menu's fixed topics once, in function-local statics, and returns references to
 * them, so every call yields the same objects. Every help topic shares the one status text from
 * helpStatus. The version topic has its own status, and its body begins with the application title
 * from AppText.
 */
#include "core/texts/HelpTexts.h"

#include "core/common/AppText.h"
#include "core/menu/MenuName.h"

namespace HelpTexts {

namespace {
QString helpStatus()
{
    // Called only while the topics list is first built, so each help topic holds its own copy of
    // this text.
    return QStringLiteral("ヘルプ表示中");
}
} // namespace

// The list is built on the first call, even when several threads call at once. Its order is the
// menu order, so moving an entry here moves it in the menu.
const QList<Topic> &helpTopics()
{
    // The colons after the key names are full-width and followed by an ordinary space; the
    // parentheses and the digit one of the editing help are full-width too.
    // clang-format off
    static const QList<Topic> topics = {
        {MenuName::help1, QStringLiteral("リストの編集方法"),
         QStringLiteral(
             "[Delete]キー： 選択中の予定を削除する\r\n"
             "[Ctrl]+[Enter]キー： 選択中の予定タイトルを編集ボックスへ引用する\r\n"
             "[Enter]キー： 選択中の予定をアクティブな予定（最上部）にする（ダブルクリックでも可）\r\n"
             "[Ctrl]+[↑]or[↓]キー： 選択中の予定を上下に１つ移動する"),
         helpStatus()},
        {MenuName::help2, QStringLiteral("タイマーの設定方法"),
         QStringLiteral(
             "タイマー機能をオンにすると、5秒間隔で全ての予定を監視します。\r\n"
             "時刻を設定するには、最下部の入力欄に予定のタイトルを入力した状態で「設定」ボタンをクリックして下さい。\r\n"
             "設定が完了すると、左端に時刻が挿入されます。\r\n"
             "左端が書式通りであれば、右側は何を入力してもかまいません。"),
         helpStatus()},
        {MenuName::help6, QStringLiteral("EXE設定方法"),
         QStringLiteral(
             "最下部の入力欄に何も入力していない状態で「設定」ボタンをクリックすると、\r\n"
             "EXEを選択することができます。設定した後は、そのままリストに追加して下さい。\r\n"
             "その予定を実行する際に、「操作」から「起動」を選択すると、そのEXEを起動することが出来ます。\r\n"
             "\r\n"
             "※EXE起動機能を使用しない設定になっている場合は、利用できません。"),
         helpStatus()},
        {MenuName::help3, QStringLiteral("日付指定呼び出し"),
         QStringLiteral(
             "「2007年6月25日.txt」や「2007-6-25.txt」というように、exeと同じディレクトリに\r\n"
             "年月日をタイトルとして保存すると、その日に本ソフトを起動した際に自動でその予定を開きます。\r\n"
             "日付指定呼び出しが無く、「yotei.txt」が存在する場合は、常にそれを自動で開きます。"),
         helpStatus()},
        {MenuName::help4, QStringLiteral("オートアレンジ"),
         QStringLiteral(
             "指定された優先度を基に、予定を行う順番を自動で決めてしまう機能です。\r\n"
             "「機能」から「オートアレンジ」を選択し、それぞれの予定に期限、必要時間、重要度を設定して下さい。\r\n"
             "あくまでもどれから手を付けて良いか分からない時のための機能なので、参考程度に使用して下さい。\r\n"
             "並べ替えの際に重視される順番は期限、必要時間、重要度の順ですが、\r\n"
             "期限が近くても他の予定の重要度が高く、必要時間も長い場合などは、そちらが優先されます。"),
         helpStatus()},
        {MenuName::help5, QStringLiteral("経過時間"),
         QStringLiteral(
             "予定を行うのにかかっている時間を表示します。\r\n"
             "経過時間はそれぞれの予定が個別に有しているので、\r\n"
             "予定のタイトルを変えたり、順番を変えたりするだけなら時間は継続してカウントされます。\r\n"
             "リストを保存する際、経過時間は保存されません。"),
         helpStatus()},
    };
    // clang-format on
    return topics;
}

const Topic &versionTopic()
{
    // AppText::title() is read once, when this static is first built; the version text keeps
    // whatever title it returned then.
    static const Topic topic = {
        MenuName::version,
        QStringLiteral("バージョン情報"),
        QStringLiteral("【名称】") + AppText::title() +
            QStringLiteral("\r\n"
                           "【バージョン】6.0\r\n"
                           "【公開】2008/8/15\r\n"
                           "【動作環境】Linux のデスクトップ（Qt 6）\r\n"
                           "【作者】本プロジェクトの開発チーム\r\n"
                           "【詳しい説明】プロジェクトの README をご覧下さい"),
        QStringLiteral("バージョン情報表示中"),
    };
    return topic;
}

} // namespace HelpTexts
