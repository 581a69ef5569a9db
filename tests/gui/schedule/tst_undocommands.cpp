#include "GuiFixture.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A key pressed where the focus is, after F1 on a b c and something typed there.
struct KeyRow
{
    QString name;
    std::function<QWidget *(Form1 &)> focus;
    QString typed = QStringLiteral("xy");
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    // What the schedule holds afterwards; the keys of a text box leave it completed.
    QString active;
    QString status;
};

QList<KeyRow> keyRows()
{
    const auto list = [](Form1 &w) -> QWidget * { return pendingList(w); };
    const auto input = [](Form1 &w) -> QWidget * { return inputBox(w); };
    const auto active = [](Form1 &w) -> QWidget * { return activeBox(w); };
    return {
        {.name = "Ctrl+Z in the list", .focus = list, .active = "a", .status = "元に戻しました。"},
        {.name = "Ctrl+Shift+Z in the list, nothing undone",
         .focus = list,
         .modifiers = Qt::ControlModifier | Qt::ShiftModifier,
         .active = "b",
         .status = "やり直せる操作はありません。"},
        // The input box keeps its own undo for what was typed there since the last command;
        // with nothing typed, the keys are the schedule's there too.
        {.name = "Ctrl+Z in Text1", .focus = input, .active = "b", .status = "before"},
        {.name = "Ctrl+Z in Text1, nothing typed since the command",
         .focus = input,
         .typed = "",
         .active = "a",
         .status = "元に戻しました。"},
        {.name = "Ctrl+Shift+Z in Text1, nothing typed since the command",
         .focus = input,
         .typed = "",
         .modifiers = Qt::ControlModifier | Qt::ShiftModifier,
         .active = "b",
         .status = "やり直せる操作はありません。"},
        // The active box is the schedule: its typing is a step, and where the window starts
        // with the focus.
        {.name = "Ctrl+Z in Text2 after typing",
         .focus = active,
         .active = "b",
         .status = "元に戻しました。"},
        {.name = "Ctrl+Z in Text2",
         .focus = active,
         .typed = "",
         .active = "a",
         .status = "元に戻しました。"},
    };
}

} // namespace

Q_DECLARE_METATYPE(KeyRow)

class TestUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void keys_data() { addRows(keyRows()); }
    void keys()
    {
        QFETCH(KeyRow, row);
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.schedule().load({QStringLiteral("a"), {"b", "c"}, {}});
        fx.trigger(MenuName::kanryou);
        QWidget *focus = row.focus(window);
        focus->setFocus();
        QTest::keyClicks(focus, row.typed);
        const QString typed = inputBox(window)->text();
        window.setStatus(QStringLiteral("before"));

        QTest::keyClick(focus, Qt::Key_Z, row.modifiers);

        QCOMPARE(window.schedule().active(), row.active);
        QCOMPARE(activeBox(window)->text(), row.active);
        QCOMPARE(window.status(), row.status);
        if (focus == inputBox(window) && !row.typed.isEmpty())
            QVERIFY(inputBox(window)->text() != typed);
    }

    // Items typed and added with Enter, then completed, with the focus left in the input box
    // all along: Ctrl+Z brings the completed item back, never the typing the adding cleared,
    // and the box's own undo and redo reach back to the last command and no further.
    void inputBoxUndoStopsAtTheLastCommand()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ItemInputBox *box = inputBox(window);
        box->setFocus();
        const ScheduleList &schedule = window.schedule();
        const auto press = [box](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(box, key, modifiers);
        };
        const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
        for (const QString &item : {QStringLiteral("x"), QStringLiteral("y")}) {
            QTest::keyClicks(box, item);
            press(Qt::Key_Return);
        }
        press(Qt::Key_F1);
        press(Qt::Key_F1);
        QVERIFY(schedule.isBlank());

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(schedule.active(), QStringLiteral("y"));
        QCOMPARE(box->text(), QString());
        press(Qt::Key_Return);
        QCOMPARE(schedule.pendingCount(), 0);

        // Typing since the command is the box's to take back and bring again.
        QTest::keyClicks(box, QStringLiteral("z"));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        press(Qt::Key_Z, redo);
        QCOMPARE(box->text(), QStringLiteral("z"));
        QCOMPARE(schedule.active(), QStringLiteral("y"));

        // Once it is taken back, the next Ctrl+Z is the schedule's, and the box's redo of the
        // typing before that undo is gone with it.
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QCOMPARE(schedule.active(), QStringLiteral("x"));
        press(Qt::Key_Z, redo);
        QCOMPARE(schedule.active(), QStringLiteral("y"));
        QCOMPARE(box->text(), QString());
        QCOMPARE(window.status(), QStringLiteral("やり直しました。"));
    }

    // Undo shows the item it brought back, and nothing stays selected where the rows moved.
    void selectionAfterUndo()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        window.schedule().load({QStringLiteral("a"), {"b", "c", "d"}, {}});
        QListView *list = pendingList(window);
        list->setCurrentIndex(window.schedule().pending()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window.selectedRow(), -1);

        fx.trigger(MenuName::undo);
        QCOMPARE(window.schedule().pendingText(1), QStringLiteral("c"));
        QCOMPARE(window.selectedRow(), 1);

        fx.trigger(MenuName::redo);
        QCOMPARE(window.selectedRow(), -1);
        QVERIFY(!list->selectionModel()->currentIndex().isValid());
    }

    // With the status bar hidden, the word that nothing was there comes in a box.
    void nothingToUndo_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        for (const bool compact : {false, true}) {
            const char *mode = compact ? "compact, " : "";
            QTest::addRow("%sundo", mode)
                << compact << QString::fromLatin1(MenuName::undo) << QStringLiteral("元に戻す")
                << QStringLiteral("元に戻せる操作はありません。");
            QTest::addRow("%sredo", mode)
                << compact << QString::fromLatin1(MenuName::redo) << QStringLiteral("やり直し")
                << QStringLiteral("やり直せる操作はありません。");
        }
    }
    void nothingToUndo()
    {
        QFETCH(bool, compact);
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, text);
        GuiFixture fx;
        QVERIFY(fx.start());
        if (compact)
            fx.trigger(MenuName::compact);
        fx.window->setStatus(QStringLiteral("before"));
        fx.dialogs.clear();

        fx.trigger(entry);

        QCOMPARE(fx.window->status(), compact ? QStringLiteral("before") : text);
        const QList<MessageRequest> boxes =
            compact ? QList<MessageRequest>{{title, text, MessageIcon::Information}}
                    : QList<MessageRequest>{};
        QCOMPARE(fx.dialogs.messages, boxes);
    }

    // The memo box's typing is one step until the memo window is hidden.
    void memoTypingSessions()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        window.schedule().load({QStringLiteral("a"), {}, QStringLiteral("m")});
        MemoWindow *memo = memoWindow(window);
        fx.trigger(MenuName::freememo);
        QVERIFY(QTest::qWaitForWindowExposed(memo));
        QTest::keyClicks(memo->textBox(), QStringLiteral("xy"));
        const QString firstSession = window.schedule().memo();
        memo->hide();
        fx.trigger(MenuName::freememo);
        QTest::keyClicks(memo->textBox(), QStringLiteral("z"));
        QVERIFY(window.schedule().memo() != firstSession);

        fx.trigger(MenuName::undo);
        QCOMPARE(window.schedule().memo(), firstSession);
        QCOMPARE(memo->textBox()->toPlainText(), firstSession);
        fx.trigger(MenuName::undo);
        QCOMPARE(window.schedule().memo(), QStringLiteral("m"));
        fx.trigger(MenuName::undo);
        QCOMPARE(window.status(), QStringLiteral("元に戻せる操作はありません。"));
    }

    // Typing in the memo box taken back with the editor's own Ctrl+Z leaves no step behind:
    // the next Ctrl+Z in the main window takes back the command before it.
    void memoTypingUndoneInTheEditorIsNoStep()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        window.schedule().load({QStringLiteral("a"), {}, QStringLiteral("m")});
        window.schedule().addAtEnd(QStringLiteral("b"));
        MemoWindow *memo = memoWindow(window);
        fx.trigger(MenuName::freememo);
        QVERIFY(QTest::qWaitForWindowActive(memo));
        QPlainTextEdit *box = memo->textBox();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("xy"));
        QVERIFY(window.schedule().memo() != QStringLiteral("m"));
        while (box->document()->isUndoAvailable())
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.schedule().memo(), QStringLiteral("m"));
        memo->hide();

        fx.trigger(MenuName::undo);
        QCOMPARE(window.schedule().pendingCount(), 0);
        QCOMPARE(window.status(), QStringLiteral("元に戻しました。"));
    }
};

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
