/*
 * Checks the help texts against fixed expectations: the menu order, titles and status line of
 * every help topic and of the version topic, the exact editing help, the empty line in the EXE
 * help, CR LF breaks throughout, and the shape of the version text. The expected texts are
 * literal, so any change to wording, order or line breaks fails here.
 */
#include "core/texts/HelpTexts.h"

#include <QRegularExpression>
#include <QTest>

using HelpTexts::Topic;

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void menuOrderAndTitles();
    void editingHelpCharacters();
    void exeHelpHasEmptyLine();
    void lineBreaksAreCrLf();
    void versionText();
};

void TestHelpTexts::menuOrderAndTitles()
{
    QStringList entries;
    QStringList titles;
    for (const Topic &topic : HelpTexts::helpTopics()) {
        entries.append(topic.entry);
        titles.append(topic.title);
        // All six help topics share one status text; the version topic has its own.
        QCOMPARE(topic.status, QStringLiteral("ヘルプ表示中"));
    }
    // The entries are not in numeric order: help6 stands third, between help2 and help3.
    QCOMPARE(entries, QStringList({"help1", "help2", "help6", "help3", "help4", "help5"}));
    QCOMPARE(titles, QStringList({"リストの編集方法", "タイマーの設定方法", "EXE設定方法",
                                  "日付指定呼び出し", "オートアレンジ", "経過時間"}));
    QCOMPARE(HelpTexts::versionTopic().entry, QStringLiteral("version"));
    QCOMPARE(HelpTexts::versionTopic().title, QStringLiteral("バージョン情報"));
    QCOMPARE(HelpTexts::versionTopic().status, QStringLiteral("バージョン情報表示中"));
}

void TestHelpTexts::editingHelpCharacters()
{
    // Spelled with code points: full-width colon U+FF1A followed by an ordinary space, full-width
    // parentheses U+FF08 and U+FF09, full-width digit one U+FF11, arrows U+2191 and U+2193.
    const QString expected = QString::fromUtf16(
        u"[Delete]キー\uFF1A 選択中の予定を削除する\r\n"
        u"[Ctrl]+[Enter]キー\uFF1A 選択中の予定タイトルを編集ボックスへ引用する\r\n"
        u"[Enter]キー\uFF1A 選択中の予定をアクティブな予定\uFF08最上部\uFF09にする"
        u"\uFF08ダブルクリックでも可\uFF09\r\n"
        u"[Ctrl]+[\u2191]or[\u2193]キー\uFF1A 選択中の予定を上下に\uFF11つ移動する");
    QCOMPARE(HelpTexts::helpTopics().at(0).text, expected);
}

void TestHelpTexts::exeHelpHasEmptyLine()
{
    // Because of that menu order, index 2 is the EXE topic.
    const Topic &exe = HelpTexts::helpTopics().at(2);
    QCOMPARE(exe.entry, QStringLiteral("help6"));
    const QStringList lines = exe.text.split(QStringLiteral("\r\n"));
    // There are five lines, the fourth of them empty; a split on CR LF keeps the empty line.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(
        lines.at(0),
        QStringLiteral("最下部の入力欄に何も入力していない状態で「設定」ボタンをクリックすると、"));
    QCOMPARE(lines.at(3), QString());
    QCOMPARE(lines.at(4),
             QString::fromUtf16(
                 u"\u203BEXE起動機能を使用しない設定になっている場合は、利用できません。"));
}

void TestHelpTexts::lineBreaksAreCrLf()
{
    // Line counts per text, and no lone CR or LF anywhere.
    const QList<int> lineCounts = {4, 4, 5, 3, 5, 4};
    QList<int> counts;
    // Matches a CR with no LF after it, or an LF with no CR before it.
    const QRegularExpression loneBreak(QStringLiteral("\r(?!\n)|(?<!\r)\n"));
    QList<Topic> all = HelpTexts::helpTopics();
    all.append(HelpTexts::versionTopic());
    for (const Topic &topic : all) {
        QVERIFY2(!topic.text.contains(loneBreak), qPrintable(topic.entry));
        // Lines are counted as the CR LF count plus one, so a text with no break is one line. The
        // version topic, appended last, must have 6.
        counts.append(int(topic.text.count(QStringLiteral("\r\n"))) + 1);
    }
    QCOMPARE(counts, lineCounts + QList<int>{6});
}

void TestHelpTexts::versionText()
{
    const QStringList lines = HelpTexts::versionTopic().text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.mid(0, 3), QStringList({"【名称】ZUMokスケジューラー", "【バージョン】6.0",
                                           "【公開】2008/8/15"}));
    // The lines after the first three are checked only by form: a bracketed label followed by a
    // non-space character.
    const QRegularExpression form(QStringLiteral("^【[^【】]+】\\S.*$"));
    for (const QString &line : lines.mid(3))
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.at(3).contains(QStringLiteral("Linux")) &&
            lines.at(3).contains(QStringLiteral("Qt 6")));
    QVERIFY(lines.at(5).contains(QStringLiteral("README")));
}

QTEST_APPLESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
