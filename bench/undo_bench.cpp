// Undo and redo against the command they take back, on a window holding a million items: the
// GUI-thread time of each, including layout and repaint, median of the rounds.
//
//   undo_bench [rounds] [items]
#include "FakeUserDialogs.h"
#include "WindowBench.h"
#include "core/common/SystemClock.h"
#include "core/lists/DateNamedList.h"
#include "core/lists/TextFileCodec.h"
#include "core/menu/MenuName.h"
#include "core/tools/SystemRandomSource.h"
#include "gui/app/MainWindowAssembly.h"
#include "gui/main/Form1.h"
#include "gui/platform/ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Sorts its own copy and takes the middle value, or the mean of the two middle values for an even
// count; e.g. {3,1,2,4} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5. An empty vector gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Today's list in the folder, count items of some forty characters.
void prepareFolder(const QString &folder, int count)
{
    QString text;
    // Each line carries its index and ends in CR LF, so no two items have the same text.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("会議資料の準備 第%1件（担当 営業部）\r\n").arg(i);
    QFile file(QDir(folder).filePath(DateNamedList::kanjiForm(QDate::currentDate())));
    file.open(QIODevice::WriteOnly);
    file.write(TextFileCodec::encode(text).bytes);
}

// Runs three passes because handling one batch of posted events can post more, such as a layout
// that then asks for a repaint.
void settle()
{
    // Posted layouts, zero timers and the repaint they ask for.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// sendEvent delivers both events at once, so the key is handled before sendKey returns and its
// cost falls inside timed.
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// Calls settle before reading the timer, so the figure includes the layout and repaint that run
// caused.
double timed(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    settle();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    const WindowBench bench;
    // Qt gets only the program name, so the rounds and items arguments stay out of its parsing;
    // QApplication keeps a reference to this count, so it must outlive app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // atoi gives 0 for text that is not a number, and the max clamps it; e.g. "abc" gives 1 round
    // and 10 items.
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    const int items = argc >= 3 ? std::max(10, std::atoi(argv[2])) : 1000000;

    QTemporaryDir root;
    prepareFolder(root.path(), items);
    SystemClock clock;
    FakeUserDialogs dialogs;
    SystemRandomSource random;
    std::unique_ptr<Form1> form = MainWindowAssembly::create(
        AppServices{clock, dialogs, random, ProgramFolder(root.path()),
                    SettingsStore(root.filePath(QStringLiteral("zumok.conf"))), QString()});
    if (!form->start()) {
        std::fprintf(stderr, "the window did not start\n");
        return 1;
    }
    form->show();
    // Polls every 10 ms until the window is on screen, so the first timed command does not pay for
    // the first show.
    while (!form->windowHandle() || !form->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();

    auto *list = form->findChild<QListView *>(QStringLiteral("List1"));
    // e.g. 999,999 pending rows give row 499,999.
    const int middle = form->schedule().pendingCount() / 2;
    // Sets the current row, scrolls to it and gives the list focus, so key events reach it; settle
    // keeps this work out of the timing.
    const auto select = [&](int row) {
        const QModelIndex index = list->model()->index(row, list->modelColumn());
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
        list->setFocus();
        settle();
    };
    const auto typeInput = [&](const QString &text) {
        form->findChild<ItemInputBox *>(QStringLiteral("Text1"))->setText(text);
        settle();
    };
    const auto menu = [&](const char *name) { form->action(QString::fromLatin1(name))->trigger(); };
    const auto button = [&](const char *name) {
        form->findChild<QPushButton *>(QString::fromLatin1(name))->click();
    };

    // prepare runs untimed before run, which is the only timed part; undo and redo are timed
    // separately afterwards.
    struct Command
    {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> run;
        // Puts the list back for the next round, untimed.
        std::function<void()> cleanup = [] {};
    };
    // The commands share one window in this order. Redo applies each command again, and only clear
    // all has a cleanup, so each round starts from the list the last round left. Clear all queues
    // a Yes answer for its confirmation before it runs.
    const std::vector<Command> commands = {
        {"complete", [] {}, [&] { menu(MenuName::kanryou); }},
        {"postpone", [] {}, [&] { menu(MenuName::atomawashi); }},
        {"hold", [] {}, [&] { menu(MenuName::horyuu); }},
        {"delete (middle row)", [&] { select(middle); }, [&] { sendKey(list, Qt::Key_Delete); }},
        {"move down (middle row)", [&] { select(middle); },
         [&] { sendKey(list, Qt::Key_Down, Qt::ControlModifier); }},
        {"promote (middle row)", [&] { select(middle); }, [&] { sendKey(list, Qt::Key_Return); }},
        {"add", [&] { typeInput(QStringLiteral("新しい予定")); }, [&] { button("Command3"); }},
        {"insert (middle row)",
         [&] {
             select(middle);
             typeInput(QStringLiteral("挿入した予定"));
         },
         [&] { button("Command2"); }},
        {"change (middle row)",
         [&] {
             select(middle);
             typeInput(QStringLiteral("変更した予定"));
         },
         [&] { button("Command1"); }},
        // The whole list at once: its rows are kept, not copied.
        {"clear all (whole list)", [&] { dialogs.queueAnswer(MessageButton::Yes); },
         [&] { menu(MenuName::kuria); }, [&] { menu(MenuName::undo); }},
    };

    std::printf("command, undo and redo on %d items, GUI thread incl. layout and repaint "
                "(median of %d, ms)\n",
                form->schedule().pendingCount() + 1, rounds);
    std::printf("%-24s %9s %9s %9s\n", "", "command", "undo", "redo");
    for (const Command &command : commands) {
        std::vector<double> did, undone, redone;
        for (int r = 0; r < rounds; ++r) {
            command.prepare();
            did.push_back(timed(command.run));
            undone.push_back(timed([&] { menu(MenuName::undo); }));
            redone.push_back(timed([&] { menu(MenuName::redo); }));
            // The cleanup and its settle run after the three timings, so their layout and repaint
            // stay out of the next round's figures.
            command.cleanup();
            settle();
        }
        std::printf("%-24s %9.2f %9.2f %9.2f\n", command.name, median(did), median(undone),
                    median(redone));
    }
    // _Exit skips destructors and does not flush stdio buffers, so the table must be flushed
    // first.
    std::fflush(stdout);
    // Taking a big list down again is not part of the figures.
    std::_Exit(0);
}
