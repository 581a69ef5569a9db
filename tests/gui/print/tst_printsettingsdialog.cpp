/*
 * Tests the print settings dialog on its own, built from a started main window's context and shown
 * active so that focus and keys behave as for a user. OpenDialog holds the fixture and the dialog,
 * finds controls by object name and moves focus into a box or out to the print button. The type
 * helper sends each character as a key event. The tests look at what the boxes accept while
 * typing, how pasted text is normalised once focus leaves, where Enter moves the focus, which
 * controls the check boxes enable and which commands close the dialog.
 */
#include "GuiFixture.h"
#include "gui/print/PrintSettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

// Expected initial text of Text3, with \n line ends as the box displays them.
const QString fixedStrings = QStringLiteral("　　　時　　　分　～　　　　時　　　分\n\n備考：");

// Types the text key by key, as a keyboard would, whatever its characters.
void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        // ASCII characters map to their upper-case key code, so 'a' is sent as Key_A (0x41) with
        // text "a"; anything else goes as Key_unknown and reaches the box only as event text.
        const Qt::Key key =
            character.unicode() < 0x80 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

// The dialog shown and active over a started main window, so that focus moves as it would.
struct OpenDialog
{
    GuiFixture fx;
    std::unique_ptr<PrintSettingsDialog> dialog;

    bool open(const QByteArray &yotei = {})
    {
        // A null array writes no list file, which gives the default title; an empty array that is
        // not null would still be written.
        if (!yotei.isNull())
            fx.writeFile("yotei.txt", yotei);
        if (!fx.start())
            return false;
        // Built directly, so the test owns the dialog through the unique_ptr instead of the
        // command opening it.
        dialog = std::make_unique<PrintSettingsDialog>(fx.window->context());
        dialog->show();
        dialog->activateWindow();
        // False when the dialog never becomes active, which fails the caller's QVERIFY.
        return QTest::qWaitForWindowActive(dialog.get());
    }

    template <typename T> T *find(const QString &name) const
    {
        T *found = dialog->findChild<T *>(name);
        // A missing control is reported as a warning and comes back as null.
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *box(const QString &name) const { return find<QLineEdit>(name); }
    QString focused() const
    {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    // Puts the focus into the box the way the user does, by clicking into it.
    void enter(QWidget *widget) const
    {
        // Switches to the tab holding the widget first, since a widget on a hidden tab cannot take
        // the focus.
        dialog->findChild<QTabWidget *>("SSTab1")->setCurrentWidget(widget->parentWidget());
        widget->setFocus(Qt::MouseFocusReason);
    }
    // Leaving a box for the print button is when the boxes normalise their text.
    void leave() const { find<QPushButton>("Command1")->setFocus(Qt::TabFocusReason); }
};

} // namespace

class TestPrintSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensWithInitialValues_data();
    void opensWithInitialValues();
    void typedCharacters_data();
    void typedCharacters();
    void pastedTextNormalisedOnLeaving_data();
    void pastedTextNormalisedOnLeaving();
    void focusSelectsWholeText_data();
    void focusSelectsWholeText();
    void menuMnemonicsWin();
    void enterMovesTheFocus_data();
    void enterMovesTheFocus();
    void multiLineBoxesKeepCrLf();
    void checkBoxesEnableTheirControls_data();
    void checkBoxesEnableTheirControls();
    void sliderShowsItsValue();
    void closesOnlyWithItsOwnCommands();
};

void TestPrintSettingsDialog::opensWithInitialValues_data()
{
    QTest::addColumn<QByteArray>("yotei");
    QTest::addColumn<QString>("title");
    QTest::newRow("default list") << QByteArray("a\r\n") << "yotei.txt";
    QTest::newRow("no list file") << QByteArray() << "新規リスト";
}

void TestPrintSettingsDialog::opensWithInitialValues()
{
    QFETCH(QByteArray, yotei);
    QFETCH(QString, title);

    OpenDialog d;
    // The date boxes take the fixture clock's date and show it as 2008, 8 and 5, without leading
    // zeros.
    d.fx.clock.set(QDateTime(QDate(2008, 8, 5), QTime(23, 59)));
    QVERIFY(d.open(yotei));
    PrintSettingsDialog &dialog = *d.dialog;

    QCOMPARE(dialog.windowTitle(), "ZUMok -印刷-");
    auto *tabs = d.find<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), "環境設定");
    QCOMPARE(tabs->tabText(1), "ヘッダー");
    QCOMPARE(tabs->tabText(2), "オプション");
    // The dialog opens on the header tab, index 1.
    QCOMPARE(tabs->currentIndex(), 1);

    QCOMPARE(dialog.settings(), PrintSettings::initial(title, QDate(2008, 8, 5)));
    QCOMPARE(d.box("Text1")->text(), title);
    QCOMPARE(d.box("Text4")->text(), "2008");
    QCOMPARE(d.box("Text5")->text(), "8");
    QCOMPARE(d.box("Text6")->text(), "5");
    QCOMPARE(d.box("Text7")->text(), "300");
    QCOMPARE(d.box("Text8")->text(), "0");
    QCOMPARE(d.box("Text10")->text(), "1");
    QCOMPARE(d.box("Text9")->text(), "0");
    QCOMPARE(d.find<QPlainTextEdit>("Text3")->toPlainText(), fixedStrings);
    QCOMPARE(d.find<QPlainTextEdit>("Text2")->toPlainText(), QString());
    QCOMPARE(d.find<QComboBox>("Combo2")->currentText(), "A4");
    QCOMPARE(d.find<QComboBox>("Combo1")->currentText(), "(なし)");
    QVERIFY(d.find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(d.find<QSlider>("Slider1")->value(), 255);
    QCOMPARE(d.find<QLabel>("Label7")->text(), "255");

    QVERIFY(d.box("Text1")->isEnabled());
    QVERIFY(d.box("Text4")->isEnabled());
    QVERIFY(!d.find<QPlainTextEdit>("Text2")->isEnabled());
    QVERIFY(d.find<QPlainTextEdit>("Text3")->isEnabled());
    QVERIFY(!d.find<QComboBox>("Combo1")->isEnabled());
    QCOMPARE(d.find<QPushButton>("Command1")->text(), "印刷(&O)");
    QCOMPARE(d.find<QPushButton>("Command2")->text(), "プレビュー(&P)");
    QCOMPARE(d.find<QPushButton>("Command3")->text(), "終了(&E)");
    // The buttons stand left to right: 終了, プレビュー, 印刷.
    QVERIFY(d.find<QPushButton>("Command3")->x() < d.find<QPushButton>("Command2")->x());
    QVERIFY(d.find<QPushButton>("Command2")->x() < d.find<QPushButton>("Command1")->x());
}

void TestPrintSettingsDialog::typedCharacters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Digit boxes drop everything but ASCII digits as typed: from "-1.5２" the sign, point and
    // full-width 2 go, leaving "15"; the title keeps all characters.
    QTest::newRow("copies take digits only") << "Text10"
                                             << "12a3"
                                             << "123";
    QTest::newRow("signs and full-width digits swallowed") << "Text7"
                                                           << "-1.5２"
                                                           << "15";
    QTest::newRow("year") << "Text4"
                          << "20x08"
                          << "2008";
    QTest::newRow("title takes everything") << "Text1"
                                            << "a1-予定"
                                            << "a1-予定";
}

void TestPrintSettingsDialog::typedCharacters()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    OpenDialog d;
    QVERIFY(d.open());
    QLineEdit *edit = d.box(box);
    d.enter(edit);
    edit->clear();
    type(edit, typed);
    QCOMPARE(edit->text(), text);
    // Backspace still edits a digit box.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), text.chopped(1));
}

void TestPrintSettingsDialog::pastedTextNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");
    // Pasting bypasses the typing filter; on leaving, copies keep their leading digits and become
    // 1 when none are left or they are zero, empty or non-digit numbers become 0, leading zeros
    // drop, and Text9 keeps its minus sign.
    QTest::newRow("copies cut at the first non-digit") << "Text10"
                                                       << "12a3"
                                                       << "12";
    QTest::newRow("empty copies become 1") << "Text10"
                                           << ""
                                           << "1";
    QTest::newRow("no copies become 1") << "Text10"
                                        << "0"
                                        << "1";
    QTest::newRow("negative copies become 1") << "Text10"
                                              << "-3"
                                              << "1";
    QTest::newRow("empty top margin") << "Text7"
                                      << ""
                                      << "0";
    QTest::newRow("leading zeros") << "Text8"
                                   << "007"
                                   << "7";
    QTest::newRow("negative spare rows stay") << "Text9"
                                              << "-1"
                                              << "-1";
    QTest::newRow("day") << "Text6"
                         << "x"
                         << "0";
    QTest::newRow("title stays as it is") << "Text1"
                                          << "12a3"
                                          << "12a3";
}

void TestPrintSettingsDialog::pastedTextNormalisedOnLeaving()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, left);

    OpenDialog d;
    QVERIFY(d.open());
    QLineEdit *edit = d.box(box);
    d.enter(edit);
    // Clearing with Delete instead of clear() goes through the keyboard, as the user would.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The paste lands unfiltered; only leaving the box changes it.
    QCOMPARE(edit->text(), pasted);
    d.leave();
    QCOMPARE(edit->text(), left);
}

void TestPrintSettingsDialog::focusSelectsWholeText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byClick");
    // Each box is entered once by keyboard and once by click.
    for (const char *box : {"Text1", "Text4", "Text7", "Text9"}) {
        QTest::addRow("%s by keyboard", box) << box << false;
        QTest::addRow("%s by click", box) << box << true;
    }
}

void TestPrintSettingsDialog::focusSelectsWholeText()
{
    QFETCH(QString, box);
    QFETCH(bool, byClick);

    OpenDialog d;
    QVERIFY(d.open());
    QLineEdit *edit = d.box(box);
    // Set while the box has no focus, and focus is moved away before entering so the entry checked
    // below is a fresh one.
    edit->setText(QStringLiteral("12345"));
    d.dialog->findChild<QTabWidget *>("SSTab1")->setCurrentWidget(edit->parentWidget());
    d.leave();
    if (byClick)
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    else
        edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(d.focused(), box);
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(edit->selectionStart(), 0);

    if (byClick) {
        // Once in the box, a click puts the cursor where it lands, as in any box.
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QVERIFY(!edit->hasSelectedText());
    }
}

void TestPrintSettingsDialog::menuMnemonicsWin()
{
    OpenDialog d;
    QVERIFY(d.open());
    // Check3 is on the tab shown at start, so its Alt+X reaches it without switching tabs.
    auto *freeTextOn = d.find<QCheckBox>("Check3");
    auto *fileMenu = d.find<QMenu>("fairu");
    QCOMPARE(d.dialog->findChild<QTabWidget *>("SSTab1")->currentWidget(),
             freeTextOn->parentWidget());

    // The check box answers to its own letter.
    QCOMPARE(freeTextOn->text(), QStringLiteral("フリーテキストを出力(&X)"));
    QTest::keyClick(d.dialog.get(), Qt::Key_X, Qt::AltModifier);
    // QTRY_VERIFY keeps checking until its timeout, leaving time for the shortcut to be handled in
    // the event loop.
    QTRY_VERIFY(freeTextOn->isChecked());
    QVERIFY(d.find<QPlainTextEdit>("Text2")->isEnabled());

    // The first Alt+F opens the file menu; no control on the tab shares its letter.
    d.leave();
    QTest::keyClick(d.dialog.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(fileMenu->isVisible());
    QVERIFY(d.focused() != freeTextOn->objectName());
    QVERIFY(freeTextOn->isChecked());
    fileMenu->hide();
}

void TestPrintSettingsDialog::enterMovesTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("dateOn");
    QTest::addColumn<bool>("freeTextOn");
    QTest::addColumn<QString>("to");

    // Enter moves along a chain of boxes and skips the groups whose check box is off: from the
    // title it goes to the year with the date on, else to free text if that is on, else it stays;
    // copies and spare rows end their chains.
    QTest::newRow("title to year") << "Text1" << true << true << "Text4";
    QTest::newRow("title to free text without date") << "Text1" << false << true << "Text2";
    QTest::newRow("title stays with neither") << "Text1" << false << false << "Text1";
    QTest::newRow("year to month") << "Text4" << true << false << "Text5";
    QTest::newRow("month to day") << "Text5" << true << false << "Text6";
    QTest::newRow("day to free text") << "Text6" << true << true << "Text2";
    QTest::newRow("day stays without free text") << "Text6" << true << false << "Text6";
    QTest::newRow("top margin to margin") << "Text7" << true << false << "Text8";
    QTest::newRow("margin to copies") << "Text8" << true << false << "Text10";
    QTest::newRow("copies stay") << "Text10" << true << false << "Text10";
    QTest::newRow("spare rows stay") << "Text9" << true << false << "Text9";
}

void TestPrintSettingsDialog::enterMovesTheFocus()
{
    QFETCH(QString, from);
    QFETCH(bool, dateOn);
    QFETCH(bool, freeTextOn);
    QFETCH(QString, to);

    OpenDialog d;
    QVERIFY(d.open());
    PrintSettings settings = d.dialog->settings();
    settings.dateOn = dateOn;
    settings.freeTextOn = freeTextOn;
    // Pushes the changed switches into the controls, which enables or disables the boxes Enter may
    // move to.
    d.dialog->showSettings(settings);

    QLineEdit *edit = d.box(from);
    d.enter(edit);
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(d.focused(), to);
    // Enter changes neither the text nor, through a default button, the dialog's visibility.
    QCOMPARE(edit->text(), before);
    QVERIFY(d.dialog->isVisible());
}

void TestPrintSettingsDialog::multiLineBoxesKeepCrLf()
{
    OpenDialog d;
    QVERIFY(d.open());
    auto *freeText = d.find<QPlainTextEdit>("Text2");
    // The free text box stays disabled until Check3 is ticked.
    d.find<QCheckBox>("Check3")->click();
    d.enter(freeText);
    type(freeText, "a");
    QTest::keyClick(freeText, Qt::Key_Return);
    type(freeText, "b");
    // The box shows \n, yet a typed Return comes back from the settings as \r\n.
    QCOMPARE(d.dialog->settings().freeText, "a\r\nb");

    PrintSettings settings = d.dialog->settings();
    settings.fixedStrings = QStringLiteral("x\r\n\r\ny\r\n");
    d.dialog->showSettings(settings);
    // Going the other way, \r\n from the settings is displayed as \n and read back unchanged.
    QCOMPARE(d.find<QPlainTextEdit>("Text3")->toPlainText(), "x\n\ny\n");
    QCOMPARE(d.dialog->settings().fixedStrings, "x\r\n\r\ny\r\n");
}

void TestPrintSettingsDialog::checkBoxesEnableTheirControls_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("enabledWhenChecked");

    QTest::newRow("title") << "Check1" << QStringList{"Text1"} << true;
    QTest::newRow("date") << "Check2" << QStringList{"Text4", "Text5", "Text6"} << true;
    QTest::newRow("free text") << "Check3" << QStringList{"Text2"} << true;
    QTest::newRow("fixed strings") << "Check6" << QStringList{"Text3"} << true;
    QTest::newRow("line spacing excluded by fixed strings")
        << "Check6" << QStringList{"Combo1"} << false;
}

void TestPrintSettingsDialog::checkBoxesEnableTheirControls()
{
    QFETCH(QString, check);
    QFETCH(QStringList, controls);
    QFETCH(bool, enabledWhenChecked);

    OpenDialog d;
    QVERIFY(d.open());
    auto *box = d.find<QCheckBox>(check);
    // Two clicks tick and then clear the box, so both states are checked; when enabledWhenChecked
    // is false the control is enabled only while the box is clear, as Combo1 is at start.
    for (int click = 0; click < 2; ++click) {
        box->click();
        for (const QString &name : controls)
            QCOMPARE(d.find<QWidget>(name)->isEnabled(), box->isChecked() == enabledWhenChecked);
    }
}

void TestPrintSettingsDialog::sliderShowsItsValue()
{
    OpenDialog d;
    QVERIFY(d.open());
    auto *slider = d.find<QSlider>("Slider1");
    d.enter(slider);
    // A single Left key takes the slider one step down, from 255 to 254.
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(d.find<QLabel>("Label7")->text(), "254");
    slider->setValue(0);
    QCOMPARE(d.find<QLabel>("Label7")->text(), "0");
    QCOMPARE(d.dialog->settings().blackDensity, 0);
}

void TestPrintSettingsDialog::closesOnlyWithItsOwnCommands()
{
    OpenDialog d;
    QVERIFY(d.open());
    // Neither Escape nor a plain close request hides the dialog; only Command3 or the syuryo
    // action do.
    QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
    d.dialog->close();
    QVERIFY(d.dialog->isVisible());
    d.find<QPushButton>("Command3")->click();
    QVERIFY(!d.dialog->isVisible());

    d.dialog->show();
    d.find<QAction>("syuryo")->trigger();
    QVERIFY(!d.dialog->isVisible());
}

QTEST_MAIN(TestPrintSettingsDialog)
#include "tst_printsettingsdialog.moc"
