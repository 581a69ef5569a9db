// Figures for long lists: start-up to the window (its first painting) and to the whole list in
// place, and resident memory, against an empty start (separate processes, empty and big starts
// interleaved), the GUI-thread time of single-item
// commands and of the alarm check on a million items with layout and repaint, the commands that
// read the whole list, the memory left after their dialogs close, and list reading plus writing
// against glibc iconv on the same bytes. A summary at the end sets each figure against its goal.
//
//   biglist_bench [rounds]          all figures (BIGLIST_CODEC_ONLY=1: reading and writing only)
//   biglist_bench --child FOLDER    one start-up; prints the resident size, when the window was
//                                   first painted and when the start-up ended with the whole
//                                   list in place (since BIGLIST_LAUNCHED, the launch's monotonic
//                                   clock in ns), and exits
//   biglist_bench --commands FOLDER the command figures alone, on the list in FOLDER
//   BIGLIST_STARTUP_ONLY=1 biglist_bench [rounds]
//                                   only the start-up figures
//   BIGLIST_WHOLE_ONLY=1 biglist_bench [rounds]
//                                   only the commands that read the whole list (search,
//                                   auto-arrange, print preview, Ctrl+S, the decoder)
#include "FakeUserDialogs.h"
#include "WindowBench.h"
#include "core/common/SystemClock.h"
#include "core/lists/CodePage932.h"
#include "core/lists/DateNamedList.h"
#include "core/lists/ListFile.h"
#include "core/lists/ListPreload.h"
#include "core/lists/StartupList.h"
#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/menu/MenuName.h"
#include "core/schedule/ScheduleList.h"
#include "core/timer/AlarmCheck.h"
#include "core/tools/SystemRandomSource.h"
#include "gui/app/MainWindowAssembly.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/main/Form1.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintSettingsDialog.h"
#include "gui/tools/SearchDialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iconv.h>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak resident size starts again from the present one.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QByteArray loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("?");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Every figure that has a goal, gathered as it is taken and printed with the goal at the end; a
// figure without a goal (an empty goal) stands beside the one it explains.
class Summary
{
public:
    static Summary &instance()
    {
        static Summary summary;
        return summary;
    }
    void add(const QString &figure, const QString &measured, const QString &goal, bool met)
    {
        m_rows.push_back({figure, measured, goal, met, loadAverage().split(' ').first()});
    }
    void print() const
    {
        if (m_rows.empty())
            return;
        std::printf("\nsummary: each figure against its goal (load: 1-minute average as taken)\n");
        for (const Row &row : m_rows)
            std::printf("%-4s %-46s %-34s goal %-26s load %s\n",
                        row.goal.isEmpty() ? ""
                        : row.met          ? "ok"
                                           : "MISS",
                        qPrintable(row.figure), qPrintable(row.measured), qPrintable(row.goal),
                        row.load.constData());
    }

private:
    struct Row
    {
        QString figure;
        QString measured;
        QString goal;
        bool met;
        QByteArray load;
    };
    std::vector<Row> m_rows;
};

QString itemText(int i)
{
    static const QStringList words = {u"会議資料の準備"_qs, u"請求書①を確認"_qs,
                                      u"ﾒｰﾙ返信と電話連絡"_qs, u"C:\\作業\\予定表の見直し"_qs,
                                      u"買い物～牛乳と卵"_qs};
    // About 43 bytes a line in the file, like the lists the figures were first taken with.
    return words.at(i % words.size()) + u" 第"_qs + QString::number(i) + u"件（担当 営業部）"_qs;
}

// A program folder whose list of today holds count items (none: no list at all).
QByteArray prepareFolder(const QString &folder, int count)
{
    QDir().mkpath(folder);
    if (count == 0)
        return {};
    QString text;
    for (int i = 0; i < count; ++i) {
        text += itemText(i);
        text += u"\r\n"_qs;
    }
    const QByteArray bytes = TextFileCodec::encode(text).bytes;
    QFile file(QDir(folder).filePath(DateNamedList::kanjiForm(QDate::currentDate())));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return bytes;
}

struct Window
{
    SystemClock clock;
    FakeUserDialogs dialogs;
    SystemRandomSource random;
    // As the program does: today's list is read while the window is built, or from before Qt
    // started where the caller began it then.
    std::unique_ptr<ListPreload> ownPreload;
    std::unique_ptr<Form1> form;

    explicit Window(const QString &folder, ListPreload *preload = nullptr)
    {
        if (!preload) {
            ownPreload = std::make_unique<ListPreload>(todaysListIn(folder));
            preload = ownPreload.get();
        }
        form = MainWindowAssembly::create(AppServices{clock, dialogs, random, ProgramFolder(folder),
                                                      SettingsStore(folder + u"/zumok.conf"_qs),
                                                      QString(), preload});
    }
    static QString todaysListIn(const QString &folder)
    {
        return StartupList::find(ProgramFolder(folder), QDate::currentDate()).path;
    }
    bool startAndShow()
    {
        if (!form->start())
            return false;
        form->show();
        while (!form->windowHandle() || !form->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
        return true;
    }
    static void settle()
    {
        // Posted layouts, zero timers and the repaint they ask for.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Notes when anything of the window is painted for the first time.
class FirstPaint : public QObject
{
public:
    qint64 at = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!at && event->type() == QEvent::Paint && watched->isWidgetType() &&
            !static_cast<QWidget *>(watched)->window()->parentWidget())
            at = monotonicNs();
        return false;
    }
};

int runChild(const QString &folder, ListPreload *preload)
{
    FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    Window window(folder, preload);
    if (!window.startAndShow())
        return 1;
    const qint64 whole = monotonicNs();
    if (qEnvironmentVariableIsSet("BIGLIST_TRIM"))
        malloc_trim(0);
    const qint64 launched = qgetenv("BIGLIST_LAUNCHED").toLongLong();
    const auto sinceLaunch = [launched](qint64 at) {
        return at && launched ? double(at - launched) / 1e6 : 0.0;
    };
    std::printf("%ld %.3f %.3f\n", residentKb(), sinceLaunch(firstPaint.at), sinceLaunch(whole));
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("BIGLIST_MALLOC_STATS")) {
        malloc_stats();
        QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
        if (rollup.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "%s", rollup.readAll().constData());
    }
    // The figure is the way to the window; taking a big list down again is not part of it.
    std::_Exit(0);
}

struct Start
{
    // To the window's first painting, and to the end of the start-up with the whole list in place.
    double shownMs = 0;
    double wholeMs = 0;
    long kb = 0;
};

Start startOnce(const QString &program, const QString &folder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const qint64 launched = monotonicNs();
    environment.insert(QStringLiteral("BIGLIST_LAUNCHED"), QString::number(launched));
    child.setProcessEnvironment(environment);
    child.start(program, {QStringLiteral("--child"), folder});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    Start start;
    start.kb = figures.value(0).toLong();
    start.shownMs = figures.value(1).toDouble();
    start.wholeMs = figures.value(2).toDouble();
    // The system takes a big list's memory back after the process has gone; the next start, of
    // either kind, should not pay for it.
    QThread::msleep(150);
    return start;
}

void startupFigures(const QString &program, const QString &root, int rounds)
{
    const QString empty = root + u"/empty"_qs;
    prepareFolder(empty, 0);
    std::printf("\nstart-up (median of %d, interleaved with empty starts): to the window's first "
                "painting, and to the whole list in place\n",
                rounds);
    std::printf("%9s %11s %9s %9s %8s %9s %9s %8s %11s %9s\n", "items", "file bytes", "empty ms",
                "list ms", "ratio", "empty ms", "whole ms", "ratio", "RSS grow kB", "grow/file");
    for (const int count : {100000, 1000000}) {
        const QString folder = root + u"/list"_qs + QString::number(count);
        const QByteArray bytes = prepareFolder(folder, count);
        std::vector<double> emptyShown, listShown, emptyWhole, listWhole, emptyKb, listKb;
        for (int r = 0; r < rounds; ++r) {
            const Start a = startOnce(program, empty);
            const Start b = startOnce(program, folder);
            emptyShown.push_back(a.shownMs);
            listShown.push_back(b.shownMs);
            emptyWhole.push_back(a.wholeMs);
            listWhole.push_back(b.wholeMs);
            emptyKb.push_back(double(a.kb));
            listKb.push_back(double(b.kb));
        }
        const double grow = median(listKb) - median(emptyKb);
        const double shown = median(listShown) / median(emptyShown);
        const double whole = median(listWhole) / median(emptyWhole);
        std::printf("%9d %11lld %9.1f %9.1f %7.2fx %9.1f %9.1f %7.2fx %11.0f %8.2fx\n", count,
                    static_cast<long long>(bytes.size()), median(emptyShown), median(listShown),
                    shown, median(emptyWhole), median(listWhole), whole, grow,
                    grow * 1024 / double(bytes.size()));
        Summary::instance().add(QStringLiteral("start-up vs empty, %1 items").arg(count),
                                QString::asprintf("%.2fx (%.0f / %.0f ms)", shown,
                                                  median(listShown), median(emptyShown)),
                                QStringLiteral("<= 1.50x"), shown <= 1.5);
        Summary::instance().add(QStringLiteral("whole list in place, %1 items").arg(count),
                                QString::asprintf("%.2fx (%.0f / %.0f ms)", whole,
                                                  median(listWhole), median(emptyWhole)),
                                QString(), true);
    }
}

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// The alarm check as the five-second tick runs it, on the window's own list: with nothing due,
// and with a thousand items due at once that go in one tick.
std::vector<double> alarmTicks(ScheduleList &schedule, QTime now, AfterNotification after,
                               int rounds, const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        if (prepare)
            prepare();
        Window::settle();
        QElapsedTimer timer;
        timer.start();
        AlarmCheck::tick(schedule, now, after);
        Window::settle();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

void alarmFigures(Form1 &form, int rounds)
{
    ScheduleList &schedule = form.schedule();
    const int count = schedule.pendingCount();
    const QTime now(9, 5);
    const std::vector<double> quiet = alarmTicks(schedule, now, AfterNotification::Mark, rounds);
    std::printf("%-26s %8.3f ms median %8.3f ms worst\n", "alarm check, nothing due", median(quiet),
                *std::max_element(quiet.begin(), quiet.end()));
    Summary::instance().add(QStringLiteral("alarm check on 1M items"),
                            QString::asprintf("%.3f ms median", median(quiet)),
                            QStringLiteral("<= 3 ms"), median(quiet) <= 3);
    // A thousand rows spread over the list become due, and the tick takes them all out.
    const std::vector<double> removal =
        alarmTicks(schedule, now, AfterNotification::RemoveItem, std::min(rounds, 3), [&] {
            for (int k = 0; k < 1000; ++k)
                schedule.insertBefore(k * (count / 1000), u"9時5分　朝会"_qs);
        });
    std::printf("%-26s %8.2f ms median %8.2f ms worst\n", "alarm, 1000 due removed",
                median(removal), *std::max_element(removal.begin(), removal.end()));
}

// The same check on a list of 100,000 items, read as the program reads it.
void alarmFigures100k(const QString &folder, int rounds)
{
    SystemClock clock;
    ScheduleList schedule(clock);
    const QString path = QDir(folder).filePath(DateNamedList::kanjiForm(QDate::currentDate()));
    ListFile::LoadResult read = ListFile::load(path);
    schedule.load(read.active, std::move(read.pending), read.memo);
    const std::vector<double> quiet =
        alarmTicks(schedule, QTime(9, 5), AfterNotification::Mark, rounds);
    std::printf("\nalarm check on %d items, nothing due: %.3f ms median\n", schedule.pendingCount(),
                median(quiet));
    Summary::instance().add(QStringLiteral("alarm check on 100k items"),
                            QString::asprintf("%.3f ms median", median(quiet)),
                            QStringLiteral("<= 0.5 ms"), median(quiet) <= 0.5);
}

void commandFigures(const QString &folder, int rounds)
{
    Window window(folder);
    if (!window.startAndShow()) {
        std::fprintf(stderr, "the window did not start\n");
        return;
    }
    Form1 &form = *window.form;
    auto *list = form.findChild<QListView *>(u"List1"_qs);
    const int middle = form.schedule().pendingCount() / 2;
    auto select = [&](int row) {
        const QModelIndex index = list->model()->index(row, list->modelColumn());
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
        list->setFocus();
        Window::settle();
    };
    auto typeInput = [&](const QString &text) {
        form.findChild<ItemInputBox *>(u"Text1"_qs)->setText(text);
        Window::settle();
    };
    struct Command
    {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> run;
        // The commands the goal of 3 ms is set for.
        bool withGoal = false;
    };
    const std::vector<Command> commands = {
        {"complete", [] {}, [&] { form.action(MenuName::kanryou)->trigger(); }, true},
        {"postpone", [] {}, [&] { form.action(MenuName::atomawashi)->trigger(); }, true},
        {"hold", [] {}, [&] { form.action(MenuName::horyuu)->trigger(); }},
        {"delete (middle row)", [&] { select(middle); }, [&] { sendKey(list, Qt::Key_Delete); },
         true},
        {"move down (Ctrl+Down)", [&] { select(middle); },
         [&] { sendKey(list, Qt::Key_Down, Qt::ControlModifier); }},
        {"move up (Ctrl+Up)", [&] { select(middle); },
         [&] { sendKey(list, Qt::Key_Up, Qt::ControlModifier); }},
        {"promote (Enter, middle)", [&] { select(middle); }, [&] { sendKey(list, Qt::Key_Return); },
         true},
        {"add", [&] { typeInput(u"新しい予定"_qs); },
         [&] { form.findChild<QPushButton *>(u"Command3"_qs)->click(); }, true},
        {"change (middle row)",
         [&] {
             select(middle);
             typeInput(u"変更した予定"_qs);
         },
         [&] { form.findChild<QPushButton *>(u"Command1"_qs)->click(); }},
    };
    std::printf("\nsingle-item commands on %d items, GUI thread incl. layout and repaint "
                "(median of %d)\n",
                form.schedule().pendingCount() + 1, rounds);
    for (const Command &command : commands) {
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            command.prepare();
            QElapsedTimer timer;
            timer.start();
            command.run();
            Window::settle();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-26s %8.2f ms median %8.2f ms first %8.2f ms worst\n", command.name,
                    median(times), times.front(), *std::max_element(times.begin(), times.end()));
        if (command.withGoal)
            Summary::instance().add(QStringLiteral("%1 on 1M items").arg(command.name),
                                    QString::asprintf("%.2f ms median", median(times)),
                                    QStringLiteral("<= 3 ms"), median(times) <= 3);
    }
    alarmFigures(form, rounds);
}

QByteArray convert(iconv_t cd, const QByteArray &in, std::size_t outFactor)
{
    QByteArray out(in.size() * qsizetype(outFactor) + 16, Qt::Uninitialized);
    char *source = const_cast<char *>(in.constData());
    std::size_t sourceLeft = std::size_t(in.size());
    char *target = out.data();
    std::size_t targetLeft = std::size_t(out.size());
    iconv(cd, &source, &sourceLeft, &target, &targetLeft);
    out.truncate(out.size() - qsizetype(targetLeft));
    return out;
}

void codecFigures(const QString &root, int rounds)
{
    const QString folder = root + u"/codec"_qs;
    const QByteArray bytes = prepareFolder(folder, 100000);
    const QString path = QDir(folder).filePath(DateNamedList::kanjiForm(QDate::currentDate()));
    const QString out = folder + u"/out.txt"_qs;
    iconv_t decode = iconv_open("UTF-16LE", "CP932");
    iconv_t encode = iconv_open("CP932", "UTF-16LE");
    std::vector<double> ours, theirs;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        // The program's own way: the items stay in their block from reading to writing.
        const ListFile::LoadResult read = ListFile::load(path);
        const auto item = [&](qsizetype i) { return read.pending.spans[std::size_t(i)].view(); };
        TextFile::write(out, ListFile::compose(read.active, qsizetype(read.pending.spans.size()),
                                               item, read.memo));
        ours.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray raw = in.readAll();
        const QByteArray wide = convert(decode, raw, 2);
        const QByteArray back = convert(encode, wide, 1);
        QSaveFile save(out);
        save.open(QIODevice::WriteOnly);
        save.write(back);
        save.commit();
        theirs.push_back(timer.nsecsElapsed() / 1e6);
    }
    iconv_close(decode);
    iconv_close(encode);
    std::printf("\nread + write of 100000 items (%lld bytes), median of %d\n",
                static_cast<long long>(bytes.size()), rounds);
    std::printf("ours %.1f ms, iconv %.1f ms, ratio %.2fx\n", median(ours), median(theirs),
                median(ours) / median(theirs));
}

// One figure of a command that reads the whole list: GUI-thread time, resident growth after it
// and the peak on the way.
struct Measure
{
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> growKb;
    std::vector<double> peakKb;

    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void run(const std::function<void()> &command)
    {
        Window::settle();
        const long before = statusKb("VmRSS:");
        resetPeak();
        const double cpuBefore = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        command();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        cpuMs.push_back(threadCpuMs() - cpuBefore);
        peakKb.push_back(double(statusKb("VmHWM:") - before));
        growKb.push_back(double(statusKb("VmRSS:") - before));
    }
    double worstPeakKb() const { return *std::max_element(peakKb.begin(), peakKb.end()); }
    double worstGrowKb() const { return *std::max_element(growKb.begin(), growKb.end()); }
    // Times as medians; memory as the largest figure, which the first run usually gives (later
    // runs reuse what the first one left to the allocator).
    void print(const char *name) const
    {
        std::printf("%-32s %8.1f ms CPU %8.1f ms wall %8.0f kB grown %8.0f kB peak  (load %s)\n",
                    name, median(cpuMs), median(ms),
                    *std::max_element(growKb.begin(), growKb.end()),
                    *std::max_element(peakKb.begin(), peakKb.end()), loadAverage().constData());
    }
};

// Runs a menu command whose dialog is modal: once the dialog shows, act on it, then close it.
void runModal(Form1 &form, const char *entry, const std::function<void(QDialog &)> &act)
{
    QTimer::singleShot(0, &form, [&act] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            act(*dialog);
            // Not reject(): some dialogs do not close on Escape.
            dialog->done(QDialog::Rejected);
        }
    });
    form.action(entry)->trigger();
    // The memory given back as a dialog closes goes on a zero timer.
    Window::settle();
}

// What stays resident once the dialogs that read the whole list have been used and closed, the
// way the user opens them: against the figure just after the start.
void memoryAfterDialogs(Form1 &form, long startKb, long startAnonKb)
{
    struct Use
    {
        const char *name;
        const char *entry;
        std::function<void(QDialog &)> act;
    };
    const std::vector<Use> uses = {
        {"search", MenuName::kensaku,
         [](QDialog &dialog) {
             dialog.findChild<ItemInputBox *>(u"Text1"_qs)->setText(u"第500000件"_qs);
             dialog.findChild<QPushButton *>(u"Command2"_qs)->click();
         }},
        {"auto-arrange", MenuName::autoarr, [](QDialog &) {}},
        {"print preview", MenuName::insatsu,
         [](QDialog &dialog) {
             auto &settings = static_cast<PrintSettingsDialog &>(dialog);
             QTimer::singleShot(0, &settings, [&settings] {
                 if (auto *preview = settings.findChild<PrintPreviewWindow *>(u"Form8"_qs))
                     preview->close();
             });
             settings.preview();
         }},
    };
    // startAnonKb, beside the whole: the part that is the program's own memory rather than pages
    // of the libraries it has mapped (printing maps some megabytes of them, whatever the list).
    std::printf(
        "\nresident memory after closing the dialogs (start %ld kB, %ld kB of it anonymous)\n",
        startKb, startAnonKb);
    for (const Use &use : uses) {
        runModal(form, use.entry, use.act);
        const long kb = statusKb("VmRSS:");
        const long anonKb = statusKb("RssAnon:");
        const double ratio = double(kb) / double(startKb);
        std::printf("after %-16s %8ld kB  %.2fx the start; anonymous %ld kB, %.2fx\n", use.name, kb,
                    ratio, anonKb, double(anonKb) / double(startAnonKb));
        Summary::instance().add(QStringLiteral("resident after closing %1").arg(use.name),
                                QString::asprintf("%ld kB (start %ld kB), anon %+ld kB", kb,
                                                  startKb, anonKb - startAnonKb),
                                QStringLiteral("<= 1.10x the start"), ratio <= 1.10);
    }
}

void wholeListFigures(const QString &root, int rounds)
{
    const QString folder = root + u"/whole"_qs;
    const int count = 1000000;
    QByteArray bytes = prepareFolder(folder, count);
    const QString path = QDir(folder).filePath(DateNamedList::kanjiForm(QDate::currentDate()));

    std::printf("\ncommands that read the whole list of %d items, GUI thread (median of %d)\n",
                count, rounds);
    // The decoder alone, on the file's bytes.
    {
        Measure decode;
        std::vector<char16_t> out(std::size_t(bytes.size()) + 1);
        for (int r = 0; r < rounds; ++r)
            decode.run([&] { CodePage932::decode(bytes, out.data()); });
        decode.print("decode code page 932");
    }
    // Not the program's: the memory figures below count only what the program holds.
    bytes = QByteArray();

    Window window(folder);
    if (!window.startAndShow()) {
        std::fprintf(stderr, "the window did not start\n");
        return;
    }
    Form1 &form = *window.form;
    Window::settle();
    const long startKb = statusKb("VmRSS:");
    const long startAnonKb = statusKb("RssAnon:");

    {
        // The word stands once, in the middle; the next search finds nothing further down.
        SearchDialog dialog(form.context());
        dialog.show();
        Window::settle();
        auto *text = dialog.findChild<ItemInputBox *>(u"Text1"_qs);
        auto *search = dialog.findChild<QPushButton *>(u"Command2"_qs);
        auto *conditions = dialog.findChild<QPushButton *>(u"Command1"_qs);
        Measure found, further;
        for (int r = 0; r < rounds; ++r) {
            text->setText(u"第"_qs + QString::number(count / 2) + u"件"_qs);
            found.run([&] {
                search->click();
                Window::settle();
            });
            if (r == 0)
                std::printf("  (first press: %s)\n", qPrintable(dialog.status()));
            further.run([&] {
                search->click();
                Window::settle();
            });
            conditions->click();
        }
        found.print("search, found mid-list");
        further.print("search next, nothing further");
        Summary::instance().add(QStringLiteral("search, found mid-list"),
                                QString::asprintf("%.1f ms CPU, peak +%.0f kB", median(found.cpuMs),
                                                  found.worstPeakKb()),
                                QStringLiteral("<= 30 ms, peak < 8 MB"),
                                median(found.cpuMs) <= 30 && found.worstPeakKb() < 8192);
        Summary::instance().add(QStringLiteral("search next, nothing further"),
                                QString::asprintf("%.1f ms CPU", median(further.cpuMs)),
                                QStringLiteral("<= 30 ms"), median(further.cpuMs) <= 30);
    }

    {
        Measure open;
        for (int r = 0; r < rounds; ++r) {
            std::unique_ptr<AutoArrangeDialog> dialog;
            open.run([&] {
                dialog = std::make_unique<AutoArrangeDialog>(form.context());
                dialog->show();
                Window::settle();
            });
            dialog.reset();
        }
        open.print("auto-arrange dialog open");
        Summary::instance().add(
            QStringLiteral("auto-arrange dialog open"),
            QString::asprintf("%.1f ms CPU, +%.0f kB", median(open.cpuMs), open.worstGrowKb()),
            QStringLiteral("<= 100 ms, <= +20 MB"),
            median(open.cpuMs) <= 100 && open.worstGrowKb() <= 20480);
    }

    {
        PrintSettingsDialog dialog(form.context());
        dialog.show();
        Window::settle();
        Measure open;
        for (int r = 0; r < rounds; ++r) {
            // The figure ends as the preview window's own event loop first runs.
            open.run([&] {
                QTimer::singleShot(0, &dialog, [&] {
                    if (auto *preview = dialog.findChild<PrintPreviewWindow *>(u"Form8"_qs))
                        preview->close();
                });
                dialog.preview();
            });
        }
        open.print("print preview open (and closed)");
        Summary::instance().add(QStringLiteral("print preview open"),
                                QString::asprintf("%.1f ms CPU", median(open.cpuMs)),
                                QStringLiteral("<= 50 ms"), median(open.cpuMs) <= 50);
    }

    {
        // Ctrl+S against glibc iconv turning the same bytes into UTF-16 and back into a file,
        // taken in turns.
        iconv_t toWide = iconv_open("UTF-16LE", "CP932");
        iconv_t toBytes = iconv_open("CP932", "UTF-16LE");
        const QString out = folder + u"/iconv.txt"_qs;
        Measure save, iconvTrip;
        for (int r = 0; r < rounds; ++r) {
            save.run([&] { form.action(MenuName::uwagakih)->trigger(); });
            iconvTrip.run([&] {
                QFile in(path);
                in.open(QIODevice::ReadOnly);
                const QByteArray raw = in.readAll();
                const QByteArray back = convert(toBytes, convert(toWide, raw, 2), 1);
                QSaveFile file(out);
                file.open(QIODevice::WriteOnly);
                file.write(back);
                file.commit();
            });
        }
        iconv_close(toWide);
        iconv_close(toBytes);
        std::printf("  (status: %s)\n", qPrintable(form.status()));
        save.print("Ctrl+S");
        iconvTrip.print("iconv round trip + QSaveFile");
        const double cpuRatio = median(save.cpuMs) / median(iconvTrip.cpuMs);
        const double wallRatio = median(save.ms) / median(iconvTrip.ms);
        std::printf("Ctrl+S / iconv: %.2fx CPU, %.2fx wall\n", cpuRatio, wallRatio);
        Summary::instance().add(QStringLiteral("Ctrl+S against iconv round trip"),
                                QString::asprintf("%.2fx CPU, %.2fx wall, peak +%.0f kB", cpuRatio,
                                                  wallRatio, save.worstPeakKb()),
                                QStringLiteral("<= 1.3x, peak <= +8 MB"),
                                std::max(cpuRatio, wallRatio) <= 1.3 && save.worstPeakKb() <= 8192);
    }
    memoryAfterDialogs(form, startKb, startAnonKb);
}

} // namespace

int main(int argc, char *argv[])
{
    const WindowBench bench;
    // Each figure as it is taken, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A start-up is timed as the program starts: today's list is read from before Qt starts.
    const bool child = argc >= 3 && QByteArray(argv[1]) == "--child";
    std::unique_ptr<ListPreload> childPreload;
    if (child)
        childPreload =
            std::make_unique<ListPreload>(Window::todaysListIn(QString::fromLocal8Bit(argv[2])));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (child)
        return runChild(QString::fromLocal8Bit(argv[2]), childPreload.get());
    if (argc >= 3 && QByteArray(argv[1]) == "--commands") {
        commandFigures(QString::fromLocal8Bit(argv[2]), 20);
        return 0;
    }
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir root;
    std::printf("load average: ");
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("%s", load.readAll().constData());
    if (qEnvironmentVariableIsSet("BIGLIST_STARTUP_ONLY")) {
        startupFigures(QCoreApplication::applicationFilePath(), root.path(), rounds);
        Summary::instance().print();
        return 0;
    }
    if (qEnvironmentVariableIsSet("BIGLIST_WHOLE_ONLY")) {
        wholeListFigures(root.path(), rounds);
        Summary::instance().print();
        return 0;
    }
    if (!qEnvironmentVariableIsSet("BIGLIST_CODEC_ONLY")) {
        startupFigures(QCoreApplication::applicationFilePath(), root.path(), rounds);
        alarmFigures100k(root.path() + u"/list100000"_qs, rounds);
        commandFigures(root.path() + u"/list1000000"_qs, rounds);
        wholeListFigures(root.path(), rounds);
    }
    codecFigures(root.path(), rounds);
    Summary::instance().print();
    return 0;
}
