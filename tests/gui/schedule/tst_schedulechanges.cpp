#include "GuiFixture.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/timer/TimerCommands.h"
#include "gui/tools/MemoWindow.h"

#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct ListWindow : GuiFixture
{
    Form1 &w() { return *window; }
    ScheduleList &schedule() { return window->schedule(); }

    void select(int row)
    {
        pendingList(*window)->setCurrentIndex(pendingList(*window)->model()->index(row, 0));
    }
    void typeAndClick(int button, int row = -1)
    {
        if (row >= 0)
            select(row);
        inputBox(*window)->setText(QStringLiteral("x"));
        commandButton(*window, button)->click();
    }
    void listKey(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        select(row);
        QTest::keyClick(pendingList(*window), key, modifiers);
    }
    // Runs script on the dialog named `name` once the command has opened it, then closes it.
    bool inDialog(const char *command, const char *name, std::function<void(QDialog &)> script)
    {
        bool found = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto *dialog = window->findChild<QDialog *>(QString::fromLatin1(name));
            if (!dialog)
                return;
            found = true;
            script(*dialog);
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        trigger(QString::fromLatin1(command));
        return found;
    }
    void checkAlarms() { window->findChild<TimerCommands *>()->checkAlarms(); }
};

void click(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button && button->isEnabled(), name);
    button->click();
}

// One user action on a started window at 9:05 holding the list below, just loaded.
struct CommandRow
{
    QString name;
    std::function<void(ListWindow &)> action;
    QString active = QStringLiteral("a");
    QStringList pending{"b", "c", "d"};
    AssistLevel level = AssistLevel::Middle;
    QList<MessageButton> answers{};
    // The list comes from a file in the program folder.
    bool fromFile = false;
    int changes = 1;
    bool modified = true;
    // The change is the program's own (the alarm's), no step for the user's undo.
    bool userStep = true;
};

QList<CommandRow> commandRows()
{
    const auto menu = [](const char *name) {
        return [name](ListWindow &fx) { fx.trigger(QString::fromLatin1(name)); };
    };
    return {
        {.name = "add", .action = [](ListWindow &fx) { fx.typeAndClick(3); }},
        {.name = "add to an empty list",
         .action = [](ListWindow &fx) { fx.typeAndClick(3); },
         .active = "",
         .pending = {}},
        {.name = "insert", .action = [](ListWindow &fx) { fx.typeAndClick(2, 1); }},
        {.name = "change", .action = [](ListWindow &fx) { fx.typeAndClick(1, 1); }},
        {.name = "delete", .action = [](ListWindow &fx) { fx.listKey(1, Qt::Key_Delete); }},
        {.name = "move",
         .action = [](ListWindow &fx) { fx.listKey(0, Qt::Key_Down, Qt::ControlModifier); }},
        {.name = "promote", .action = [](ListWindow &fx) { fx.listKey(2, Qt::Key_Return); }},
        {.name = "complete", .action = menu(MenuName::kanryou)},
        // The last item done, its file deleted and the memo gone: still one change.
        {.name = "complete the last item, file deleted",
         .action = menu(MenuName::kanryou),
         .pending = {},
         .answers = {MessageButton::Yes},
         .fromFile = true},
        {.name = "postpone", .action = menu(MenuName::atomawashi)},
        {.name = "hold", .action = menu(MenuName::horyuu)},
        {.name = "hold a blank active item alone",
         .action = menu(MenuName::horyuu),
         .active = " ",
         .pending = {}},
        // Items and memo, with a question before each.
        {.name = "clear all",
         .action = menu(MenuName::kuria),
         .level = AssistLevel::High,
         .answers = {MessageButton::Yes, MessageButton::Yes}},
        {.name = "clear all declined",
         .action = menu(MenuName::kuria),
         .answers = {MessageButton::No},
         .changes = 0,
         .modified = false},
        {.name = "clear a blank active item",
         .action = menu(MenuName::kuria),
         .active = "　",
         .pending = {}},
        {.name = "auto-arrange",
         .action =
             [](ListWindow &fx) {
                 QVERIFY(fx.inDialog(MenuName::autoarr, "Form4", [](QDialog &dialog) {
                     click(dialog, "Command2");
                     auto *label = dialog.findChild<QLabel *>(QStringLiteral("Labelj(4)"));
                     QVERIFY(label);
                     QTest::mouseClick(label, Qt::LeftButton);
                     click(dialog, "Command4");
                 }));
                 QCOMPARE(fx.schedule().active(), QStringLiteral("b"));
             }},
        // The active item goes to the top of the list for the dialog and comes back: no change.
        {.name = "auto-arrange cancelled",
         .action =
             [](ListWindow &fx) {
                 QVERIFY(fx.inDialog(MenuName::autoarr, "Form4", [](QDialog &) {}));
             },
         .changes = 0,
         .modified = false},
        {.name = "search",
         .action =
             [](ListWindow &fx) {
                 QVERIFY(fx.inDialog(MenuName::kensaku, "Form5", [](QDialog &) {}));
             },
         .changes = 0,
         .modified = false},
        {.name = "alarms marked",
         .action = [](ListWindow &fx) { fx.checkAlarms(); },
         .active = "9:5t a",
         .pending = {"b", "9:5t c", "9:5t d"},
         .userStep = false},
        {.name = "alarms removed",
         .action =
             [](ListWindow &fx) {
                 fx.trigger(MenuName::tyosakujyo);
                 fx.checkAlarms();
                 QCOMPARE(fx.schedule().pendingCount(), 1);
             },
         .active = "9:5t a",
         .pending = {"9:5t b", "c", "9:5t d"},
         .userStep = false},
        {.name = "alarm while searching",
         .action =
             [](ListWindow &fx) {
                 QVERIFY(fx.inDialog(MenuName::kensaku, "Form5", [&](QDialog &) {
                     fx.checkAlarms();
                     fx.checkAlarms();
                 }));
             },
         .pending = {"b", "9:5t c"}},
        {.name = "memo edited",
         .action =
             [](ListWindow &fx) {
                 memoWindow(fx.w())->textBox()->insertPlainText(QStringLiteral("x"));
             }},
        {.name = "active box typed in",
         .action = [](ListWindow &fx) { QTest::keyClick(activeBox(fx.w()), Qt::Key_X); }},
        // Elapsed times are not what the user wrote.
        {.name = "elapsed times reset",
         .action =
             [](ListWindow &fx) {
                 fx.trigger(MenuName::keikareset);
                 fx.trigger(MenuName::allkreset);
             },
         .answers = {MessageButton::Yes},
         .changes = 0,
         .modified = false},
        // Without an active item the first pending item comes up before the draw.
        {.name = "random pick without active item", .action = menu(MenuName::rand), .active = ""},
        {.name = "random pick", .action = menu(MenuName::rand), .changes = 0, .modified = false},
        // What it held is in the target file, and the list goes on as a new, empty one.
        {.name = "append-save empties the list",
         .action =
             [](ListWindow &fx) {
                 fx.writeFile(QStringLiteral("t.txt"), "old\r\n");
                 fx.dialogs.queueFile(fx.pathOf(QStringLiteral("t.txt")));
                 fx.trigger(MenuName::tsuikah);
                 QVERIFY(fx.schedule().isBlank());
             },
         .modified = false},
    };
}

// A change made, then a command that loads a list or saves the whole list, from a file in the
// program folder when fromFile says so.
struct SaveRow
{
    QString name;
    std::function<void(ListWindow &)> action;
    bool fromFile = false;
    bool modified = false;
    // Another list took the schedule's place: the old one's steps are gone.
    bool freshHistory = false;
};

QList<SaveRow> saveRows()
{
    return {
        {.name = "save under a chosen name",
         .action =
             [](ListWindow &fx) {
                 fx.dialogs.queueFile(fx.pathOf(QStringLiteral("new.txt")));
                 fx.trigger(MenuName::hozon);
             }},
        {.name = "save cancelled",
         .action = [](ListWindow &fx) { fx.trigger(MenuName::hozon); },
         .modified = true},
        {.name = "overwrite",
         .action = [](ListWindow &fx) { fx.trigger(MenuName::uwagakih); },
         .fromFile = true},
        {.name = "overwrite, file gone",
         .action =
             [](ListWindow &fx) {
                 QFile::remove(fx.pathOf(QStringLiteral("list.txt")));
                 fx.trigger(MenuName::uwagakih);
             },
         .fromFile = true,
         .modified = true},
        {.name = "yotei.txt", .action = [](ListWindow &fx) { fx.trigger(MenuName::shozon); }},
        {.name = "tomorrow's list",
         .action = [](ListWindow &fx) { fx.trigger(MenuName::hozonas); }},
        {.name = "open",
         .action =
             [](ListWindow &fx) {
                 fx.writeFile(QStringLiteral("other.txt"), "p\r\nq\r\n");
                 fx.dialogs.queueFile(fx.pathOf(QStringLiteral("other.txt")));
                 fx.trigger(MenuName::hiraku);
             },
         .freshHistory = true},
        {.name = "new list",
         .action = [](ListWindow &fx) { fx.trigger(MenuName::sinki); },
         .freshHistory = true},
    };
}

// Everything undo and redo bring back, elapsed data included, as lines that QCOMPARE can show.
QStringList state(const ScheduleList &schedule)
{
    QStringList lines{QStringLiteral("active: ") + schedule.active(),
                      QStringLiteral("active elapsed: ") + schedule.activeElapsed(),
                      QStringLiteral("active since: ") + schedule.activeSince(),
                      QStringLiteral("memo: ") + schedule.memo()};
    for (int row = 0; row < schedule.pendingCount(); ++row)
        lines.append(schedule.pendingText(row) + QStringLiteral(" | ") +
                     schedule.elapsedValue(row));
    return lines;
}

// The files in the program folder with their contents: undo and redo never touch one.
QStringList files(const ListWindow &fx)
{
    QStringList found;
    const QDir folder(fx.programFolder());
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        found.append(name + QStringLiteral(": ") + QString::fromLatin1(fx.readFile(name).toHex()));
    return found;
}

} // namespace

Q_DECLARE_METATYPE(CommandRow)
Q_DECLARE_METATYPE(SaveRow)

class TestScheduleChanges : public QObject
{
    Q_OBJECT

    // A started window at 9:05 holding the given list, unmodified.
    static void startWith(ListWindow &fx, const QString &active, const QStringList &pending,
                          bool fromFile)
    {
        fx.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 10)));
        if (fromFile) {
            fx.writeFile(QStringLiteral("list.txt"), "x\r\n");
            fx.dialogs.queueFile(fx.pathOf(QStringLiteral("list.txt")));
        }
        QVERIFY(fx.start());
        setAssistLevel(fx.w(), AssistLevel::Low);
        if (fromFile)
            fx.trigger(MenuName::hiraku);
        fx.schedule().load({active, pending, QStringLiteral("m")});
        fx.dialogs.clear();
        QVERIFY(!fx.schedule().isModified());
    }

    // The list and the answers a command row starts from, on a shown window.
    static void startFor(ListWindow &fx, const CommandRow &row)
    {
        startWith(fx, row.active, row.pending, row.fromFile);
        setAssistLevel(fx.w(), row.level);
        for (MessageButton answer : row.answers)
            fx.dialogs.queueAnswer(answer);
        fx.w().show();
    }

private slots:
    void eachCommandIsOneChange_data() { addRows(commandRows()); }
    void eachCommandIsOneChange()
    {
        QFETCH(CommandRow, row);
        ListWindow fx;
        startFor(fx, row);
        QSignalSpy changed(&fx.schedule(), &ScheduleList::changed);

        row.action(fx);

        QCOMPARE(changed.size(), row.changes);
        QCOMPARE(fx.schedule().isModified(), row.modified);
        QCOMPARE(fx.dialogs.pendingAnswers(), 0);
    }

    // Each command that changes the list is one step back and one step forward again, and the
    // elapsed data go with their items both ways; the others, and the alarm's own changes, leave
    // nothing to undo.
    void eachCommandUndoesAndRedoes_data() { addRows(commandRows()); }
    void eachCommandUndoesAndRedoes()
    {
        QFETCH(CommandRow, row);
        ListWindow fx;
        startFor(fx, row);
        // Values of their own for every item, and time gone by, so that an elapsed value that
        // lands on the wrong item or is counted afresh shows.
        for (int i = 0; i < fx.schedule().pendingCount(); ++i)
            fx.schedule().pending()->setElapsed(i, QString::number(11 + i));
        fx.schedule().setActiveElapsed(QStringLiteral("7"));
        fx.clock.set(fx.clock.now().addSecs(20));
        const QStringList before = state(fx.schedule());

        row.action(fx);
        const QStringList after = state(fx.schedule());
        const QStringList filesAfter = files(fx);
        fx.clock.set(fx.clock.now().addSecs(20));
        QSignalSpy changed(&fx.schedule(), &ScheduleList::changed);

        fx.trigger(MenuName::undo);
        QCOMPARE(files(fx), filesAfter);
        if (row.changes == 0 || !row.userStep) {
            QCOMPARE(fx.w().status(), QStringLiteral("元に戻せる操作はありません。"));
            QCOMPARE(state(fx.schedule()), after);
            QCOMPARE(changed.size(), 0);
            return;
        }
        QCOMPARE(state(fx.schedule()), before);
        QCOMPARE(fx.w().status(), QStringLiteral("元に戻しました。"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(fx.schedule().isModified());
        // The window shows what came back.
        QCOMPARE(activeBox(fx.w())->text(), fx.schedule().active());
        QCOMPARE(
            memoWindow(fx.w())->textBox()->toPlainText(),
            QString(fx.schedule().memo()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        fx.trigger(MenuName::redo);
        QCOMPARE(state(fx.schedule()), after);
        QCOMPARE(files(fx), filesAfter);
        QCOMPARE(fx.w().status(), QStringLiteral("やり直しました。"));
        QCOMPARE(changed.size(), 2);
        fx.trigger(MenuName::redo);
        QCOMPARE(fx.w().status(), QStringLiteral("やり直せる操作はありません。"));
        QCOMPARE(state(fx.schedule()), after);
    }

    void loadAndSaveClearTheMark_data() { addRows(saveRows()); }
    void loadAndSaveClearTheMark()
    {
        QFETCH(SaveRow, row);
        ListWindow fx;
        startWith(fx, QStringLiteral("a"), {"b"}, row.fromFile);
        fx.schedule().addAtEnd(QStringLiteral("c"));
        QVERIFY(fx.schedule().isModified());

        row.action(fx);

        QCOMPARE(fx.schedule().isModified(), row.modified);
        QCOMPARE(fx.dialogs.pendingAnswers(), 0);
    }

    void historyAcrossLoadAndSave_data() { addRows(saveRows()); }
    void historyAcrossLoadAndSave()
    {
        QFETCH(SaveRow, row);
        ListWindow fx;
        startWith(fx, QStringLiteral("a"), {"b"}, row.fromFile);
        QVERIFY(!fx.schedule().canUndo());
        fx.schedule().addAtEnd(QStringLiteral("c"));
        row.action(fx);
        const QStringList after = fx.schedule().pending()->texts();

        fx.trigger(MenuName::undo);

        if (row.freshHistory) {
            QCOMPARE(fx.w().status(), QStringLiteral("元に戻せる操作はありません。"));
            QCOMPARE(fx.schedule().pending()->texts(), after);
        } else {
            QCOMPARE(fx.w().status(), QStringLiteral("元に戻しました。"));
            QCOMPARE(fx.schedule().pending()->texts(), QStringList{"b"});
        }
    }

    // A save box left open while an alarm changes the list: the file has the list as it was.
    void changeDuringSaveKeepsTheMark()
    {
        ListWindow fx;
        startWith(fx, QStringLiteral("a"), {"9:5t b"}, false);
        fx.schedule().addAtEnd(QStringLiteral("c"));
        fx.dialogs.queueFile(fx.pathOf(QStringLiteral("new.txt")));
        fx.dialogs.onShow = [&] {
            fx.dialogs.onShow = {};
            fx.checkAlarms();
        };
        fx.trigger(MenuName::hozon);
        QCOMPARE(fx.schedule().pendingText(0), QStringLiteral("(通知済)9:5t b"));
        QVERIFY(fx.schedule().isModified());
    }
};

QTEST_MAIN(TestScheduleChanges)
#include "tst_schedulechanges.moc"
