/*
 * Drives the print command of a started main window end to end: the schedule it prints, the
 * settings dialog it opens, PDF output through a queued file dialog, and the preview. Each test
 * starts a GuiFixture, whose clock, list file and recorded dialogs it controls, then calls
 * whileOpen. That helper queues the checks on a zero timer before triggering the command, so they
 * run while the command still has the dialog open. Values seen there are copied into locals or a
 * struct and compared only after the command has returned.
 */
#include "GuiFixture.h"
#include "core/menu/MenuName.h"
#include "core/schedule/DateStamp.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintSettingsDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Used both as the status text and as the message box text for an empty schedule.
const QString nothingToPrint = QStringLiteral("項目がありません。");

PrintSettingsDialog *openDialog(Form1 &window)
{
    // Null when the window has no such child, which the tests use to check that the dialog is gone
    // once the command ends.
    return window.findChild<PrintSettingsDialog *>("Form7");
}

template <typename T> T *control(QWidget *dialog, const char *name)
{
    // Searches the dialog's children recursively by object name.
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

void click(QWidget *dialog, const char *button)
{
    control<QPushButton>(dialog, button)->click();
}

// Runs the steps on the print settings dialog once the command has opened it, then closes it;
// false when the command opened no dialog.
bool whileOpen(Form1 &window, const std::function<void(PrintSettingsDialog &)> &steps)
{
    // Shared so that the lambda, copied into the timer, and this function read the same flag.
    auto found = std::make_shared<bool>(false);
    // A zero timer runs on the next pass of an event loop; with the dialog open that pass happens
    // inside the command, and when the command opens no dialog the lambda finds none and leaves
    // found false.
    QTimer::singleShot(0, &window, [&window, steps, found] {
        PrintSettingsDialog *dialog = openDialog(window);
        if (!dialog)
            return;
        *found = true;
        steps(*dialog);
        // The steps may already have closed the dialog; otherwise Command3 closes it so that the
        // command can return.
        if (dialog->isVisible())
            click(dialog, "Command3");
    });
    trigger(window, "insatsu");
    return *found;
}

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 30 seconds; the result is whatever the tool wrote by then, read as UTF-8.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool hasDarkPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Same threshold as the other print tests: a grey value below 128 counts as dark.
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

class TestPrintCommands : public QObject
{
    Q_OBJECT

private slots:
    void emptyScheduleOpensNoDialog_data();
    void emptyScheduleOpensNoDialog();
    void wholeScheduleWhileOpen_data();
    void wholeScheduleWhileOpen();
    void activeTimeStopsWhileOpen();
    void printsToPdfWithoutPrinter_data();
    void printsToPdfWithoutPrinter();
    void cancelledPdfDialogPrintsNothing();
    void unwritablePdfIsReported_data();
    void unwritablePdfIsReported();
    void previewShowsThePage_data();
    void previewShowsThePage();
    void closingTheDialogClosesThePreview();
};

void TestPrintCommands::emptyScheduleOpensNoDialog_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("boxes");
    QTest::newRow("status message") << false << nothingToPrint << 0;
    QTest::newRow("box in compact mode") << true << QString() << 1;
}

// An active item of only whitespace with no pending items leaves nothing to print; without compact
// mode this goes to the status line, in compact mode to a single critical box with Ok while the
// status stays empty.
void TestPrintCommands::emptyScheduleOpensNoDialog()
{
    QFETCH(bool, compact);
    QFETCH(QString, status);
    QFETCH(int, boxes);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    window.options().setCompact(compact);
    window.schedule().setActive(QStringLiteral(" \t "));
    // Cleared first, so a status seen afterwards was set by the command.
    window.setStatus(QString());

    QVERIFY(!whileOpen(window, [](PrintSettingsDialog &) {}));
    QCOMPARE(window.status(), status);
    QCOMPARE(fx.dialogs.messages.size(), boxes);
    if (boxes)
        QCOMPARE(fx.dialogs.messages.constFirst(),
                 (MessageRequest{"印刷", nothingToPrint, MessageIcon::Critical, MessageButton::Ok,
                                 MessageButton::Ok}));
}

// While the dialog is open the active item is listed as the first pending one and the active box
// is empty; afterwards the active item returns, and with none the first pending item, b here,
// becomes active.
void TestPrintCommands::wholeScheduleWhileOpen_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QStringList>("pendingWhileOpen");
    QTest::addColumn<QString>("activeAfter");
    QTest::addColumn<QStringList>("pendingAfter");

    QTest::newRow("active item on top")
        << "a" << QStringList{"b", "c"} << QStringList{"a", "b", "c"} << "a"
        << QStringList{"b", "c"};
    QTest::newRow("no active item")
        << "" << QStringList{"b", "c"} << QStringList{"b", "c"} << "b" << QStringList{"c"};
}

void TestPrintCommands::wholeScheduleWhileOpen()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QStringList, pendingWhileOpen);
    QFETCH(QString, activeAfter);
    QFETCH(QStringList, pendingAfter);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    window.options().setTimerOn(true);
    // Started so the test can check that the alarm timer keeps running while printing.
    alarmTimer(window)->start();
    window.schedule().setActive(active);
    for (const QString &item : pending)
        window.schedule().addAtEnd(item);

    struct
    {
        QStringList pending;
        // Starts non-empty, so a later empty string shows the box was actually read.
        QString active = "unseen";
        QString status;
        bool timerActive = false;
        bool centred = false;
        QString title;
    } seen;
    QVERIFY(whileOpen(window, [&](PrintSettingsDialog &dialog) {
        seen.pending = window.schedule().pending()->texts();
        seen.active = activeBox(window)->text();
        seen.status = window.status();
        seen.timerActive = alarmTimer(window)->isActive();
        const QRect screen = dialog.screen()->geometry();
        // Centred on the screen to within 4 pixels on each axis, measured on the frame, title bar
        // included.
        seen.centred = qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 4 &&
                       qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 4;
        seen.title = dialog.settings().title;
    }));

    QCOMPARE(seen.pending, pendingWhileOpen);
    QCOMPARE(seen.active, QString());
    QCOMPARE(seen.status, "印刷設定中");
    QVERIFY(seen.timerActive);
    QVERIFY(seen.centred);
    // No list file was written, so the title takes its default.
    QCOMPARE(seen.title, "新規リスト");
    QCOMPARE(window.schedule().active(), activeAfter);
    QCOMPARE(window.schedule().pending()->texts(), pendingAfter);
    QCOMPARE(window.status(), QString());
    QVERIFY(alarmTimer(window)->isActive());
    QVERIFY(!openDialog(window));
}

// With time counted while an item is active, opening the dialog banks it: 10 already counted plus
// the 5 since activeSince gives 15; the 100 that pass while the dialog is open are not added, and
// activeSince restarts at the clock's time after it closes.
void TestPrintCommands::activeTimeStopsWhileOpen()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    ScheduleList &schedule = fx.window->schedule();
    schedule.setCountingMethod(CountingMethod::WhileActive);
    schedule.setActiveElapsed("10");
    schedule.setActiveSince(DateStamp::compose(fx.clock.now()));
    fx.clock.advance(5);

    QString bankedWhileOpen;
    QVERIFY(whileOpen(*fx.window, [&](PrintSettingsDialog &) {
        // While the dialog is open the active item is pending entry 0, so its banked value is read
        // there.
        bankedWhileOpen = schedule.elapsedValue(0);
        fx.clock.advance(100);
    }));
    QCOMPARE(bankedWhileOpen, "15");
    QCOMPARE(schedule.active(), "a");
    QCOMPARE(schedule.activeElapsed(), "15");
    QCOMPARE(schedule.activeSince(), DateStamp::compose(fx.clock.now()));
}

void TestPrintCommands::printsToPdfWithoutPrinter_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("pageSize"); // in points, as pdfinfo gives it
    // Paper is the Combo2 index; A4, 210 by 297 mm, comes out as 595 x 842 points.
    QTest::newRow("A4") << 1 << "595 x 842";
    // B5 is the Japanese size, 182 by 257 mm, not the ISO one (499 x 709).
    QTest::newRow("B5") << 4 << "516 x 729";
}

void TestPrintCommands::printsToPdfWithoutPrinter()
{
    QFETCH(int, paper);
    QFETCH(QString, pageSize);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // Skipped rather than failed when the poppler tools are not on the path.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed page");

    GuiFixture fx;
    // あい, うえ, 12月の会議
    fx.writeFile("yotei.txt", "\x82\xa0\x82\xa2\r\n\x82\xa4\x82\xa6\r\n"
                              "12\x8c\x8e\x82\xcc\x89\xef\x8b\x63\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    const QString pdf = fx.pathOf("page.pdf");

    QString copiesAfter;
    QString marginAfter;
    QString status;
    QVERIFY(whileOpen(window, [&](PrintSettingsDialog &dialog) {
        control<QComboBox>(&dialog, "Combo2")->setCurrentIndex(paper);
        // Copies of 0 and a margin of 99999 are both out of range; the checks below expect 1 copy
        // and a clamped margin.
        control<QLineEdit>(&dialog, "Text10")->setText("0");
        control<QLineEdit>(&dialog, "Text8")->setText("99999");
        // The next file dialog answers with this path, so the print button saves there with no
        // user input.
        fx.dialogs.queueFile(pdf);
        click(&dialog, "Command1");
        copiesAfter = dialog.settings().copies;
        marginAfter = dialog.settings().margin;
        status = window.status();
    }));

    // The status names only the file, not its folder.
    QCOMPARE(status, "PDFファイル「page.pdf」に保存しました。");
    QVERIFY(fx.dialogs.messages.isEmpty());
    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    const FileDialogRequest request = fx.dialogs.fileDialogs.constFirst();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    // Wherever the program was started from.
    QCOMPARE(request.initialPath, fx.programFolder());
    QCOMPARE(request.filter, "PDF (*.pdf)");
    QCOMPARE(request.defaultSuffix, "pdf");
    QCOMPARE(copiesAfter, "1");
    // Clamped to a third of the printable width, which is less than the paper's.
    QVERIFY2(marginAfter.toDouble() > 2000 && marginAfter.toDouble() < 11906.0 / 3,
             qPrintable(marginAfter));

    const QString info = runTool(pdfinfo, {pdf});
    // Spaces in pdfinfo's output vary, so the lines are matched with a regular expression; the
    // short list fits on one page.
    QVERIFY2(info.contains(QRegularExpression("Page size: +" + pageSize + " pts")),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
    // The text comes back as it was printed, so the PDF can be searched for it: not 月 as the
    // radical ⽉ nor ～ as 〜, which some faces draw with the same glyph.
    const QString text = runTool(pdftotext, {pdf, "-"});
    // Each part is looked for after the end of the previous one, so the check also fixes their
    // order on the page.
    qsizetype at = 0;
    for (const QString part :
         {"2026年12月13日", "yotei.txt", "□あい", "～", "備考：", "□うえ", "□12月の会議"}) {
        const qsizetype found = text.indexOf(part, at);
        QVERIFY2(
            found >= 0,
            qPrintable(QStringLiteral("%1 missing after %2 in:\n%3").arg(part).arg(at).arg(text)));
        at = found + part.size();
    }
}

// No file is queued for the file dialog, so it is answered as cancelled: the settings dialog stays
// open and no PDF appears in the program folder.
void TestPrintCommands::cancelledPdfDialogPrintsNothing()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    bool stillOpen = false;
    QVERIFY(whileOpen(*fx.window, [&](PrintSettingsDialog &dialog) {
        click(&dialog, "Command1");
        stillOpen = dialog.isVisible();
    }));
    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    QVERIFY(stillOpen);
    QCOMPARE(QDir(fx.programFolder()).entryList({"*.pdf"}), QStringList());
}

void TestPrintCommands::unwritablePdfIsReported_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("box");
    QTest::newRow("middle") << AssistLevel::Middle << true;
    QTest::newRow("low") << AssistLevel::Low << false;
}

// The folder "missing" does not exist, so saving fails; at the middle assist level an error box
// adds the reason and the path on \r\n separated lines, at the low level only the status reports
// it.
void TestPrintCommands::unwritablePdfIsReported()
{
    QFETCH(AssistLevel, level);
    QFETCH(bool, box);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    const QString pdf = fx.pathOf("missing/page.pdf");
    QString status;
    bool stillOpen = false;
    QVERIFY(whileOpen(*fx.window, [&](PrintSettingsDialog &dialog) {
        fx.dialogs.queueFile(pdf);
        click(&dialog, "Command1");
        status = fx.window->status();
        stillOpen = dialog.isVisible();
    }));

    const QString failed = QStringLiteral("PDFファイルの保存に失敗しました。");
    QCOMPARE(status, failed);
    QList<MessageRequest> boxes;
    if (box)
        boxes << errorBox(failed + QStringLiteral("\r\nファイルに書き込めませんでした。\r\n") +
                          pdf + QStringLiteral("\r\nファイルまたはフォルダが見つかりません。"));
    QCOMPARE(fx.dialogs.messages, boxes);
    QVERIFY(stillOpen);
    // A failed save leaves no file behind.
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintCommands::previewShowsThePage_data()
{
    QTest::addColumn<int>("paper"); // 0 A3, 1 A4, 2 A5
    QTest::addColumn<int>("density");
    QTest::addColumn<bool>("dark");
    // On the test's screen of 800 by 800 pixels at 96 dpi.
    QTest::addColumn<bool>("fits");
    // The rows differ in density, the slider value: 255 must leave dark ink, 0 none.
    QTest::newRow("black") << 1 << 255 << true << false;
    QTest::newRow("white") << 1 << 0 << false << false;
    QTest::newRow("wider and taller than the screen") << 0 << 255 << true << false;
    QTest::newRow("smaller than the screen") << 2 << 255 << true << true;
}

// At full size where the screen has room for it, as a window of the page's size; a page larger
// than the screen's free area scrolls, every part of it within reach, in a window no larger than
// that area.
void TestPrintCommands::previewShowsThePage()
{
    QFETCH(int, paper);
    QFETCH(int, density);
    QFETCH(bool, dark);
    QFETCH(bool, fits);

    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;

    struct
    {
        bool found = false;
        QString title;
        bool modal = false;
        QImage page;
        double dpi = 0;
        QRect frame;
        QRect screen;
        QRect room;
        int dialogTop = -1;
        bool fitsOrScrolls = false;
        bool wholePageReached = false;
        bool scrolls = false;
        QSize inner;
        QString margin;
        int previews = 0;
    } seen;
    QVERIFY(whileOpen(window, [&](PrintSettingsDialog &dialog) {
        control<QComboBox>(&dialog, "Combo2")->setCurrentIndex(paper);
        control<QSlider>(&dialog, "Slider1")->setValue(density);
        // An oversized margin is entered so that its clamped value, read back afterwards, can be
        // tied to the page width.
        control<QLineEdit>(&dialog, "Text8")->setText("99999");
        seen.dialogTop = dialog.frameGeometry().top();
        // The preview is opened twice, and the second time there must still be only one preview
        // window under the dialog.
        for (int round = 0; round < 2; ++round) {
            // Queued before Command2 is clicked, so it runs while the preview is open; with no
            // preview it returns and found stays false.
            QTimer::singleShot(0, &dialog, [&] {
                auto *preview = dialog.findChild<PrintPreviewWindow *>("Form8");
                if (!preview)
                    return;
                // As the user sees it: with the scroll bars the laid out window has.
                seen.found = QTest::qWaitForWindowExposed(preview);
                QCoreApplication::processEvents();
                seen.previews = int(dialog.findChildren<PrintPreviewWindow *>().size());
                seen.title = preview->windowTitle();
                seen.modal = preview->isModal();
                seen.page = preview->page();
                seen.dpi = preview->dotsPerInch();
                seen.frame = preview->frameGeometry();
                seen.screen = preview->screen()->geometry();
                seen.room = preview->screen()->availableGeometry();
                auto *scroll = preview->findChild<QScrollArea *>();
                // The viewport size is compared with the page image's device-independent size,
                // which is what the page takes on screen.
                const QSize shown = scroll->viewport()->size();
                const QSize page = preview->page().deviceIndependentSize().toSize();
                seen.fitsOrScrolls =
                    (shown.width() >= page.width() || scroll->horizontalScrollBar()->isVisible()) &&
                    (shown.height() >= page.height() || scroll->verticalScrollBar()->isVisible());
                // A direction is within reach when it fits, or when the viewport plus the visible
                // bar's maximum covers the page: a 600-pixel viewport with maximum 523 reaches a
                // 1123-pixel page.
                const auto reaches = [](int shown, const QScrollBar *bar, int page) {
                    return shown >= page || (bar->isVisible() && shown + bar->maximum() >= page);
                };
                seen.wholePageReached =
                    reaches(shown.width(), scroll->horizontalScrollBar(), page.width()) &&
                    reaches(shown.height(), scroll->verticalScrollBar(), page.height());
                seen.scrolls = scroll->horizontalScrollBar()->isVisible() ||
                               scroll->verticalScrollBar()->isVisible();
                seen.inner = preview->size();
                // Closing the preview lets the click on Command2 return, so the next round can
                // start.
                preview->close();
            });
            click(&dialog, "Command2");
        }
        seen.margin = dialog.settings().margin;
    }));

    QVERIFY(seen.found);
    QCOMPARE(seen.previews, 1);
    QCOMPARE(seen.title, "ZUMok -印刷プレビュー-");
    QVERIFY(seen.modal);
    QCOMPARE(hasDarkPixel(seen.page), dark);
    // Full size: the page's width in twips is that of the printer, three times the clamped margin.
    const double pageTwips = seen.page.deviceIndependentSize().width() * 1440 / seen.dpi;
    // The tolerance is one device pixel in twips plus one: at 96 dpi 15 + 1 = 16 twips.
    QVERIFY2(qAbs(pageTwips - 3 * seen.margin.toDouble()) < 1440 / seen.dpi + 1,
             qPrintable(QStringLiteral("%1 %2").arg(pageTwips).arg(seen.margin)));
    QVERIFY(seen.fitsOrScrolls);
    QVERIFY(seen.wholePageReached);
    // Scroll bars appear exactly when the page does not fit, and a fitting page makes the window's
    // inner size equal to the page's.
    QCOMPARE(seen.scrolls, !fits);
    if (fits)
        QCOMPARE(seen.inner, seen.page.deviceIndependentSize().toSize());
    // The frame stays within the free area, centred on the screen, with its top no lower than the
    // dialog's.
    QVERIFY(seen.frame.width() <= seen.room.width());
    QVERIFY(seen.frame.height() <= seen.room.height());
    QVERIFY(qAbs(seen.frame.center().x() - seen.screen.center().x()) <= 4);
    QVERIFY(seen.frame.top() >= seen.room.top());
    QVERIFY(seen.frame.top() <= seen.dialogTop);
    QVERIFY(!window.findChild<PrintPreviewWindow *>());
}

// The settings dialog is rejected while the preview is up; the preview must close with it, the
// command must end, and the active item comes back.
void TestPrintCommands::closingTheDialogClosesThePreview()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    bool previewSeen = false;
    QVERIFY(whileOpen(window, [&](PrintSettingsDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            previewSeen = dialog.findChild<PrintPreviewWindow *>("Form8") != nullptr;
            dialog.done(QDialog::Rejected);
        });
        click(&dialog, "Command2");
    }));
    QVERIFY(previewSeen);
    QVERIFY(!window.findChild<PrintPreviewWindow *>());
    QVERIFY(!openDialog(window));
    QCOMPARE(window.schedule().active(), "a");
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
