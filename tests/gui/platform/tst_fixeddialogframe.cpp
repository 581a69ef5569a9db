/*
 * Checks the title-bar make-up of six dialogs against one rule: dialog window type, customised
 * hints with a title, no minimise or maximise button, and a close button only where the data row
 * asks for one. Each row carries a factory that builds its dialog from a started GuiFixture, so
 * every dialog is created after the main window exists and is shown. The test then minimises the
 * shown dialog and waits for it to come back.
 */
#include "GuiFixture.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintSettingsDialog.h"
#include "gui/timer/TimerSettingDialog.h"
#include "gui/tools/SearchDialog.h"

#include <QTest>

#include <functional>

namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>(GuiFixture &)>;

} // namespace

// Registers the factory type so QTest data columns can hold and fetch it.
Q_DECLARE_METATYPE(MakeDialog)

class TestFixedDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    void fixedDialogs_data();
    void fixedDialogs();
};

void TestFixedDialogFrame::fixedDialogs_data()
{
    QTest::addColumn<MakeDialog>("make");
    // closeBox is true for print preview, timer setting, auto-arrange and search, and false for
    // print settings and list loader.
    QTest::addColumn<bool>("closeBox");

    QTest::newRow("print settings") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<PrintSettingsDialog>(fx.window->context());
    }) << false;
    QTest::newRow("list loader") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<ListLoaderDialog>(fx.window->context());
    }) << false;
    QTest::newRow("print preview") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<PrintPreviewWindow>(fx.window.get(), QSizeF(11000, 15000));
    }) << true;
    QTest::newRow("timer setting") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<TimerSettingDialog>(fx.clock, fx.window.get());
    }) << true;
    QTest::newRow("auto-arrange") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<AutoArrangeDialog>(fx.window->context());
    }) << true;
    QTest::newRow("search") << MakeDialog([](GuiFixture &fx) -> std::unique_ptr<QDialog> {
        return std::make_unique<SearchDialog>(fx.window->context());
    }) << true;
}

// Neither minimise nor maximise button, a close box only where the dialog may be closed from its
// title bar, and no staying minimised when the window system minimises it all the same.
void TestFixedDialogFrame::fixedDialogs()
{
    QFETCH(MakeDialog, make);
    QFETCH(bool, closeBox);

    GuiFixture fx;
    // Two CRLF lines are written before start, so the window starts with that file already on
    // disk.
    fx.writeFile("yotei.txt", "a\r\nb\r\n");
    QVERIFY(fx.start());
    fx.window->show();
    const std::unique_ptr<QDialog> dialog = make(fx);

    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // With CustomizeWindowHint set, only the hints tested below decide which title-bar buttons
    // appear.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->setWindowState(Qt::WindowMinimized);
    // QTRY_VERIFY polls until the dialog leaves the minimised state or the timeout passes.
    QTRY_VERIFY(!dialog->isMinimized());
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(TestFixedDialogFrame)
#include "tst_fixeddialogframe.moc"
