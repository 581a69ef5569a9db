#include "GuiFixture.h"
#include "ItemInputBox.h"
#include "ListLoaderDialog.h"
#include "MemoWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

Q_DECLARE_METATYPE(CountingMethod)
Q_DECLARE_METATYPE(MessageIcon)

namespace {

template <typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

QStringList lines(ListLoaderDialog &dialog)
{
    QStringList texts;
    const QListWidget *list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Selects the first line that begins with the given text; false when there is none.
bool select(ListLoaderDialog &dialog, const QString &head)
{
    QListWidget *list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(head)) {
            list->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void click(ListLoaderDialog &dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

const QString separator = QStringLiteral("*************************");

} // namespace

class TestListLoader : public QObject
{
    Q_OBJECT
private slots:
    void freshDialog();
    void checkBoxesEnableEachOther();
    void listingShowsBothFormsOnce();
    void selectionChecks_data();
    void selectionChecks();
    void deleteAsksByLevel_data();
    void deleteAsksByLevel();
    void deleteActsOnListedMonth();
    void deleteVanishedFile();
    void openReplacesSchedule_data();
    void openReplacesSchedule();
    void openDiscardQuestion_data();
    void openDiscardQuestion();
    void openRefusesDoubleAndMissing();
    void openUnreadableKeepsSchedule();
    void commandPausesAndRestores_data();
    void commandPausesAndRestores();
};

void TestListLoader::freshDialog()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    ListLoaderDialog dialog(*fx.window);

    QCOMPARE(dialog.objectName(), "Form3");
    QCOMPARE(dialog.windowTitle(), "ZUMok -リストローダ-");
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    const QComboBox *years = child<QComboBox>(dialog, "Combo1");
    QCOMPARE(years->count(), 4);
    QCOMPARE(years->itemText(0), "2025年");
    QCOMPARE(years->itemText(3), "2028年");
    QCOMPARE(years->currentText(), "2026年");
    QVERIFY(!years->isEditable());
    const QComboBox *months = child<QComboBox>(dialog, "Combo2");
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(0), "1月");
    QCOMPARE(months->currentText(), "12月");

    QVERIFY(!child<QCheckBox>(dialog, "Check1")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "Check2")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "Option1")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "Option2")->isChecked());
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "NO DATA");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "EMPTY");
    QVERIFY(lines(dialog).isEmpty());
    const QPlainTextEdit *text = child<QPlainTextEdit>(dialog, "Text1");
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith("月ごとに、予定されているリストの存在の有無を"));
    QVERIFY(text->toPlainText().endsWith("メインウィンドウの「開く」から開いて下さい。"));
}

void TestListLoader::checkBoxesEnableEachOther()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    ListLoaderDialog dialog(*fx.window);
    dialog.show();
    auto *only = child<QCheckBox>(dialog, "Check1");
    auto *weeks = child<QCheckBox>(dialog, "Check2");
    auto *monday = child<QRadioButton>(dialog, "Option1");
    auto *sunday = child<QRadioButton>(dialog, "Option2");
    const auto optionsEnabled = [&] { return monday->isEnabled() && sunday->isEnabled(); };
    const auto optionsDisabled = [&] { return !monday->isEnabled() && !sunday->isEnabled(); };

    click(dialog, "Command1");
    const QStringList before = lines(dialog);
    QVERIFY(before.contains(separator));

    QTest::mouseClick(only, Qt::LeftButton);
    QVERIFY(!weeks->isChecked());
    QVERIFY(!weeks->isEnabled());
    QVERIFY(optionsDisabled());
    // The settings wait for the next listing.
    QCOMPARE(lines(dialog), before);

    QTest::mouseClick(only, Qt::LeftButton);
    QVERIFY(weeks->isChecked());
    QVERIFY(weeks->isEnabled());
    QVERIFY(optionsEnabled());

    QTest::mouseClick(weeks, Qt::LeftButton);
    QVERIFY(optionsDisabled());
    click(dialog, "Command1");
    QVERIFY(!lines(dialog).contains(separator));
    QTest::mouseClick(weeks, Qt::LeftButton);
    QVERIFY(optionsEnabled());

    // 2026-12 ends on a Thursday: a Sunday-to-Saturday week closes after 26日(土).
    QTest::mouseClick(sunday, Qt::LeftButton);
    click(dialog, "Command1");
    const QStringList sundayWeeks = lines(dialog);
    QCOMPARE(sundayWeeks.at(sundayWeeks.indexOf("26日(土)：---") + 1), separator);
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::listingShowsBothFormsOnce()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    fx.writeFile("2026年12月5日.txt", "b\r\n");
    fx.writeFile("2026年12月20日.txt", "c\r\n");
    fx.writeFile("2026-11-30.txt", "other month\r\n");
    QDir(fx.programFolder()).mkdir("2026-12-21.txt"); // a folder is no list
    QVERIFY(fx.start());
    ListLoaderDialog dialog(*fx.window);

    child<QCheckBox>(dialog, "Check1")->setChecked(true);
    click(dialog, "Command1");
    QCOMPARE(lines(dialog),
             QStringList({"5日(土)：リストが存在します。", "20日(日)：リストが存在します。"}));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "2 Lists");
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2026年12月");
    QCOMPARE(dialog.listingYear(), 2026);
    QCOMPARE(dialog.listingMonth(), 12);

    child<QComboBox>(dialog, "Combo1")->setCurrentText("2027年");
    click(dialog, "Command1");
    QVERIFY(lines(dialog).isEmpty());
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "EMPTY");
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2027年12月");
}

void TestListLoader::selectionChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageIcon>("icon");

    for (const char *button : {"Command2", "Command3"}) {
        const bool open = QByteArray(button) == "Command3";
        const QString verb = open ? "open: " : "delete: ";
        QTest::newRow(qPrintable(verb + "nothing selected"))
            << button << QString()
            << (open ? "開くリストが選択されていません。" : "削除するリストが選択されていません。")
            << MessageIcon::Critical;
        QTest::newRow(qPrintable(verb + "week line"))
            << button << separator << "選択されている項目は週間線です。"
            << MessageIcon::Information;
        QTest::newRow(qPrintable(verb + "day without a list"))
            << button << "6日(日)"
            << "選択されている日付にリストがありません。" << MessageIcon::Information;
    }
}

void TestListLoader::selectionChecks()
{
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(MessageIcon, icon);

    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Low);
    const QString activeBefore = fx.window->schedule().active();
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    if (!line.isEmpty())
        QVERIFY(select(dialog, line));
    fx.dialogs.clear();

    click(dialog, qPrintable(button));
    QCOMPARE(fx.dialogs.messages.size(), 1);
    const MessageRequest shown = fx.dialogs.messages.first();
    QCOMPARE(shown.title, "エラー");
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageButtons(MessageButton::Ok));
    QVERIFY(QFile::exists(fx.pathOf("2026-12-5.txt")));
    QCOMPARE(fx.window->schedule().active(), activeBefore);
    QVERIFY(dialog.isEnabled());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestListLoader::deleteAsksByLevel_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("bothForms");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("middle, yes") << AssistLevel::Middle << false << MessageButton::Yes << true
                                 << true;
    QTest::newRow("middle, no") << AssistLevel::Middle << false << MessageButton::No << true
                                << false;
    QTest::newRow("high, both forms, yes")
        << AssistLevel::High << true << MessageButton::Yes << true << true;
    QTest::newRow("low, no question")
        << AssistLevel::Low << false << MessageButton::None << false << true;
    QTest::newRow("low, both forms")
        << AssistLevel::Low << true << MessageButton::None << false << true;
}

void TestListLoader::deleteAsksByLevel()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, bothForms);
    QFETCH(MessageButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, deleted);

    GuiFixture fx;
    fx.writeFile("2026年12月13日.txt", "today\r\n");
    if (bothForms)
        fx.writeFile("2026-12-13.txt", "today too\r\n");
    fx.writeFile("2026-12-24.txt", "eve\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "2 Lists");
    QVERIFY(select(dialog, "13日(日)：【TODAY】リストが存在します。"));
    fx.dialogs.clear();
    if (answer != MessageButton::None)
        fx.dialogs.queueAnswer(answer);

    click(dialog, "Command2");

    QList<MessageRequest> expected;
    if (asked) {
        const QString names =
            bothForms ? fx.pathOf("2026-12-13.txt") + "\r\nと\r\n" + fx.pathOf("2026年12月13日.txt")
                      : fx.pathOf("2026年12月13日.txt");
        expected.append({"リストデータの消去",
                         names + "\r\nをディスクから消去しますか？消去したリストは元に戻せません。",
                         MessageIcon::Question, MessageButton::Yes | MessageButton::No,
                         MessageButton::Yes});
    }
    if (deleted)
        expected.append({"データ削除", "リストデータの削除に成功しました。",
                         MessageIcon::Information, MessageButton::Ok, MessageButton::Ok});
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(QFile::exists(fx.pathOf("2026年12月13日.txt")), !deleted);
    QCOMPARE(QFile::exists(fx.pathOf("2026-12-13.txt")), bothForms && !deleted);
    QVERIFY(QFile::exists(fx.pathOf("2026-12-24.txt")));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), deleted ? "1 List" : "2 Lists");
    QCOMPARE(lines(dialog).contains("13日(日)：【TODAY】---"), deleted);
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::deleteActsOnListedMonth()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "december\r\n");
    fx.writeFile("2026-11-5.txt", "november\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Low);
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    // Choosing another month without listing it leaves 削除 on the month shown...
    child<QComboBox>(dialog, "Combo2")->setCurrentText("11月");

    click(dialog, "Command2");
    QVERIFY(!QFile::exists(fx.pathOf("2026-12-5.txt")));
    QVERIFY(QFile::exists(fx.pathOf("2026-11-5.txt")));
    // ...while the listing built afterwards follows the lists.
    QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), "2026年11月");
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), "1 List");
    QCOMPARE(dialog.listingMonth(), 11);
}

void TestListLoader::deleteVanishedFile()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, AssistLevel::Middle);
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    QVERIFY(QFile::remove(fx.pathOf("2026-12-5.txt")));
    fx.dialogs.clear();

    click(dialog, "Command2");
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>({{"エラー", "リストデータが存在しません。",
                                                          MessageIcon::Critical, MessageButton::Ok,
                                                          MessageButton::Ok}}));
    // Nothing was rebuilt: the stale line is still there.
    QVERIFY(lines(dialog).contains("5日(土)：リストが存在します。"));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::openReplacesSchedule_data()
{
    QTest::addColumn<CountingMethod>("method");
    QTest::newRow("count while active") << CountingMethod::WhileActive;
    QTest::newRow("count always") << CountingMethod::Always;
}

void TestListLoader::openReplacesSchedule()
{
    QFETCH(CountingMethod, method);

    GuiFixture fx;
    fx.writeFile("2026年12月5日.txt", "\tfirst \r\n\r\nsecond\r\nthird\r\n/memo\r\n\r\nnote\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    ScheduleList &schedule = window.schedule();
    schedule.setCountingMethod(method);
    schedule.load({"old", {"x", "y", "z", "w"}, "old memo"});
    schedule.setIdentity(ListIdentity::newList());
    window.text1()->setText("typed");
    setAssistLevel(window, AssistLevel::Middle);
    ListLoaderDialog dialog(window);
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    fx.clock.advance(3725);
    fx.dialogs.clear();

    click(dialog, "Command3");

    QCOMPARE(fx.dialogs.messages.size(), 0);
    QCOMPARE(schedule.active(), "first");
    QCOMPARE(window.text2()->text(), "first");
    QCOMPARE(schedule.pendingCount(), 2);
    QCOMPARE(schedule.pendingText(0), "second");
    QCOMPARE(schedule.pendingText(1), "third");
    QCOMPARE(schedule.memo(), "note");
    const QString path = fx.pathOf("2026年12月5日.txt");
    QCOMPARE(schedule.listTitle(), "「" + path + "」");
    QCOMPARE(schedule.currentListPath(), path);
    QCOMPARE(window.windowTitle(), "ZUMokスケジューラー [5日のリスト]");
    QCOMPARE(window.text1()->text(), QString());
    QCOMPARE(window.status(), "リストを開きました。");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QString stamp = "2026年12月13日10時2分5秒"; // 9:00:00 and 3725 seconds
    const QString expected = method == CountingMethod::WhileActive ? "0" : stamp;
    for (int row = 0; row < schedule.pendingCount(); ++row)
        QCOMPARE(schedule.elapsedValue(row), expected);
    QCOMPARE(schedule.activeElapsed(), expected);
    if (method == CountingMethod::WhileActive)
        QCOMPARE(schedule.activeSince(), stamp);
}

void TestListLoader::openDiscardQuestion_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("namedList");
    QTest::addColumn<bool>("emptySchedule");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");

    const auto none = MessageButton::None;
    QTest::newRow("middle, named, no")
        << AssistLevel::Middle << true << false << MessageButton::No << true << false;
    QTest::newRow("middle, named, yes")
        << AssistLevel::Middle << true << false << MessageButton::Yes << true << true;
    QTest::newRow("middle, new list")
        << AssistLevel::Middle << false << false << none << false << true;
    QTest::newRow("middle, named but empty")
        << AssistLevel::Middle << true << true << none << false << true;
    QTest::newRow("high, new list, no")
        << AssistLevel::High << false << false << MessageButton::No << true << false;
    QTest::newRow("high, empty") << AssistLevel::High << false << true << none << false << true;
    QTest::newRow("low, named") << AssistLevel::Low << true << false << none << false << true;
}

void TestListLoader::openDiscardQuestion()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, namedList);
    QFETCH(bool, emptySchedule);
    QFETCH(MessageButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);

    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "new\r\n");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    schedule.load(emptySchedule ? ListFileData{" \t", {}, "memo"} : ListFileData{"old", {"x"}, {}});
    schedule.setIdentity(namedList ? ListIdentity::yotei() : ListIdentity::newList());
    setAssistLevel(*fx.window, level);
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日"));
    fx.dialogs.clear();
    if (answer != MessageButton::None)
        fx.dialogs.queueAnswer(answer);

    click(dialog, "Command3");

    QList<MessageRequest> expected;
    if (asked)
        expected.append({"開く",
                         "編集中のリストを破棄し、新しい予定を開きますか？\r\n"
                         "保存されていない予定は元に戻せません。",
                         MessageIcon::Question, MessageButton::Yes | MessageButton::No,
                         MessageButton::Yes});
    QCOMPARE(fx.dialogs.messages, expected);
    QCOMPARE(schedule.active(), opened ? "new" : "old");
    QCOMPARE(dialog.result(), int(opened ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::openRefusesDoubleAndMissing()
{
    GuiFixture fx;
    fx.writeFile("2026-12-5.txt", "dash\r\n");
    fx.writeFile("2026年12月5日.txt", "kanji\r\n");
    fx.writeFile("2026-12-6.txt", "gone soon\r\n");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    setAssistLevel(*fx.window, AssistLevel::Low);
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    const ListIdentity identityBefore = schedule.identity();

    QVERIFY(select(dialog, "5日"));
    fx.dialogs.clear();
    click(dialog, "Command3");
    QCOMPARE(
        fx.dialogs.messages,
        QList<MessageRequest>({{"エラー", "5日のリストが複数存在しています。",
                                MessageIcon::Exclamation, MessageButton::Ok, MessageButton::Ok}}));

    QVERIFY(select(dialog, "6日"));
    QVERIFY(QFile::remove(fx.pathOf("2026-12-6.txt")));
    fx.dialogs.clear();
    click(dialog, "Command3");
    QCOMPARE(
        fx.dialogs.messages,
        QList<MessageRequest>({{"エラー", "テキストデータが存在しません。", MessageIcon::Critical,
                                MessageButton::Ok, MessageButton::Ok}}));

    QCOMPARE(schedule.identity(), identityBefore);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::openUnreadableKeepsSchedule()
{
    GuiFixture fx;
    // Opens like any file but fails at the first read, whoever runs the test.
    if (!QFile::link("/proc/self/mem", fx.pathOf("2026-12-5.txt")))
        QSKIP("no /proc/self/mem to link to");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    schedule.load({"keep me", {"and me"}, "memo too"});
    schedule.setIdentity(ListIdentity::yotei());
    setAssistLevel(*fx.window, AssistLevel::Low);
    fx.window->setStatus("before");
    ListLoaderDialog dialog(*fx.window);
    click(dialog, "Command1");
    QVERIFY(select(dialog, "5日(土)：リストが存在します。"));
    fx.dialogs.clear();

    click(dialog, "Command3");

    // At the low level the failure shows in the status message only.
    QVERIFY(fx.dialogs.messages.isEmpty());
    QCOMPARE(schedule.active(), "keep me");
    QCOMPARE(schedule.pendingCount(), 1);
    QCOMPARE(schedule.memo(), "memo too");
    QCOMPARE(schedule.identity(), ListIdentity::yotei());
    QCOMPARE(fx.window->status(), "リストを開けませんでした。");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isEnabled());
}

void TestListLoader::commandPausesAndRestores_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("openList");
    QTest::addColumn<QString>("statusWhileOpen");
    QTest::addColumn<QString>("statusAfter");

    QTest::newRow("timer on, closed")
        << true << true << false << "リストローダを開きました。【タイマー停止中】"
        << "【タイマー再開】";
    QTest::newRow("timer on, list opened")
        << true << false << true << "リストローダを開きました。【タイマー停止中】"
        << "【タイマー再開】";
    QTest::newRow("timer off, closed")
        << false << false << false << "リストローダを開きました。" << QString();
    QTest::newRow("timer off, list opened")
        << false << true << true << "リストローダを開きました。" << QString();
}

void TestListLoader::commandPausesAndRestores()
{
    QFETCH(bool, timerOn);
    QFETCH(bool, onTop);
    QFETCH(bool, openList);
    QFETCH(QString, statusWhileOpen);
    QFETCH(QString, statusAfter);

    GuiFixture fx;
    fx.writeFile("2026-12-13.txt", "today\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    setAssistLevel(window, AssistLevel::Low);
    window.action("taima")->setChecked(timerOn);
    window.action("saizen")->setChecked(onTop);
    if (timerOn)
        window.timer1()->start();
    Form1::setAlwaysOnTop(&window, onTop);
    window.memoWindow()->show();
    window.schedule().load({"other", {}, {}});

    struct
    {
        bool found = false;
        QString status;
        bool timerActive = true;
        bool memoVisible = true;
        bool onTop = true;
        bool centred = false;
        bool survivedEscape = false;
    } seen;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<ListLoaderDialog *>("Form3");
        if (!dialog)
            return;
        seen.found = true;
        seen.status = window.status();
        seen.timerActive = window.timer1()->isActive();
        seen.memoVisible = window.memoWindow()->isVisible();
        seen.onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        const QRect screen = dialog->screen()->geometry();
        // The window frame only exists once shown, so the centring is off by its width.
        seen.centred = qAbs(dialog->frameGeometry().center().x() - screen.center().x()) <= 4 &&
                       qAbs(dialog->frameGeometry().center().y() - screen.center().y()) <= 4;
        QTest::keyClick(dialog, Qt::Key_Escape);
        seen.survivedEscape = dialog->isVisible();
        if (openList) {
            click(*dialog, "Command1");
            select(*dialog, "13日");
            click(*dialog, "Command3");
        }
        if (dialog->isVisible())
            click(*dialog, "Command4");
    });
    trigger(window, "listloader");

    QVERIFY(seen.found);
    QCOMPARE(seen.status, statusWhileOpen);
    QVERIFY(!seen.timerActive);
    QVERIFY(!seen.memoVisible);
    QVERIFY(!seen.onTop);
    QVERIFY(seen.centred);
    QVERIFY(seen.survivedEscape);
    QVERIFY(!window.findChild<ListLoaderDialog *>("Form3"));
    QCOMPARE(window.status(), statusAfter);
    QCOMPARE(window.timer1()->isActive(), timerOn);
    QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    QCOMPARE(window.schedule().active(), openList ? "today" : "other");
    QCOMPARE(fx.dialogs.unanswered, 0);
}

QTEST_MAIN(TestListLoader)
#include "tst_listloader.moc"
