/*
 * Drives the main window and the timer dialog with real key clicks to check that Return, and on
 * the main window also keypad Enter, activates whichever button holds focus. Each test builds its
 * own GuiFixture and sets up the list or input before anything is shown. It then compares the
 * resulting pending list or input text with a data column through QTEST. The timer dialog is
 * modal, so its key press is queued on a zero-delay timer that runs inside the dialog's event
 * loop.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/timer/TimerSettingDialog.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ListTestHelpers;

class TestDesktopKeys : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesFocusedMainWindowButton_data();
    void enterPressesFocusedMainWindowButton();
    void enterPressesFocusedTimerDialogButton_data();
    void enterPressesFocusedTimerDialogButton();
};

void TestDesktopKeys::enterPressesFocusedMainWindowButton_data()
{
    // button is the index passed to commandButton; pendingAfter is the whole pending list expected
    // after the key, starting from a, b with row 1 (b) selected.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pendingAfter");

    QTest::newRow("追加, Return") << 3 << int(Qt::Key_Return) << QStringList{"a", "b", "new"};
    QTest::newRow("追加, keypad Enter") << 3 << int(Qt::Key_Enter) << QStringList{"a", "b", "new"};
    QTest::newRow("挿入 before the selected row")
        << 2 << int(Qt::Key_Return) << QStringList{"a", "new", "b"};
    // Replacing row 1 keeps the list at two entries.
    QTest::newRow("変更 of the selected row")
        << 1 << int(Qt::Key_Return) << QStringList{"a", "new"};
}

// After 設定 the focus is on 追加, so Enter is the key the user presses next.
void TestDesktopKeys::enterPressesFocusedMainWindowButton()
{
    QFETCH(int, button);
    QFETCH(int, key);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, "active", {"a", "b"});
    pendingList(window)->setCurrentIndex(pendingList(window)->model()->index(1, 0));
    inputBox(window)->setText("new");
    window.show();
    // Focus is set only after the window is active, so the button holds keyboard focus when the
    // key arrives.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    commandButton(window, button)->setFocus();

    QTest::keyClick(commandButton(window, button), Qt::Key(key));

    QTEST(window.schedule().pending()->texts(), "pendingAfter");
}

void TestDesktopKeys::enterPressesFocusedTimerDialogButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("inputAfter");

    // 9:05 and the dialog's first choice, 3 minutes later.
    QTest::newRow("設定") << "Command1" << QStringLiteral("9時8分　call");
    QTest::newRow("キャンセル") << "Command2" << QStringLiteral("call");
}

void TestDesktopKeys::enterPressesFocusedTimerDialogButton()
{
    QFETCH(QString, button);

    GuiFixture fx;
    fx.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 10)));
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    window.options().setTimerOn(true);
    inputBox(window)->setText("call");

    bool closedByEnter = false;
    // The zero-delay timer fires inside the modal loop started by clicking button 4; if no dialog
    // is the active modal widget, closedByEnter stays false and the test fails.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<TimerSettingDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *target = dialog->findChild<QPushButton *>(button);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        closedByEnter = !dialog->isVisible();
        // Rejecting a dialog that Enter left open ends its modal loop, so the test reports a
        // failure instead of hanging.
        if (!closedByEnter)
            dialog->reject();
    });
    commandButton(window, 4)->click();

    QVERIFY(closedByEnter);
    QTEST(inputBox(window)->text(), "inputAfter");
}

QTEST_MAIN(TestDesktopKeys)
#include "tst_desktopkeys.moc"
