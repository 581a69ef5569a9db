#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/platform/ScreenReaderSupport.h"
#include "gui/platform/SpokenNotice.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintSettingsDialog.h"
#include "gui/timer/TimerSettingDialog.h"
#include "gui/tools/SearchDialog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace ListTestHelpers;

namespace {

// The windows a user reaches, each made over a started main window with a few items.
enum class Window
{
    Main,
    Memo,
    Timer,
    AutoArrange,
    Search,
    PrintSettings,
    Preview,
    ListLoader
};

struct Opened
{
    GuiFixture fx;
    std::unique_ptr<QWidget> dialog;
    QWidget *shown = nullptr;

    bool open(Window which)
    {
        if (!fx.start())
            return false;
        Form1 &window = *fx.window;
        fillSchedule(window, "active item", {"first", "second"});
        window.show();
        CommandContext &context = window.context();
        switch (which) {
        case Window::Main:
            shown = &window;
            return true;
        case Window::Memo:
            shown = memoWindow(window);
            break;
        case Window::Timer:
            dialog = std::make_unique<TimerSettingDialog>(fx.clock, &window);
            break;
        case Window::AutoArrange:
            dialog = std::make_unique<AutoArrangeDialog>(context);
            break;
        case Window::Search:
            dialog = std::make_unique<SearchDialog>(context);
            break;
        case Window::PrintSettings:
            dialog = std::make_unique<PrintSettingsDialog>(context);
            break;
        case Window::Preview:
            dialog = std::make_unique<PrintPreviewWindow>(&window, QSizeF(11000, 15000));
            break;
        case Window::ListLoader:
            dialog = std::make_unique<ListLoaderDialog>(context);
            break;
        }
        if (dialog)
            shown = dialog.get();
        shown->show();
        return QTest::qWaitForWindowExposed(shown);
    }
};

QString describe(QAccessibleInterface *object)
{
    const QObject *owner = object->object();
    return QStringLiteral("%1 role %2 \"%3\"")
        .arg(owner ? owner->objectName() + "/" + owner->metaObject()->className()
                   : QStringLiteral("(item)"))
        .arg(int(object->role()))
        .arg(object->text(QAccessible::Name));
}

// What a screen reader says the control is: its name, or for a drop-down list (named by its
// value on this desktop) the label it is tied to.
QString spokenName(QAccessibleInterface *object)
{
    if (object->role() == QAccessible::ComboBox) {
        const auto labels = object->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return object->text(QAccessible::Name);
}

// Every shown control the keyboard reaches has a name and a role of its own. A hidden control
// is not offered at all; standard controls keep their own parts out of sight meanwhile (the
// pages behind a tab, a closed menu or drop-down list, scroll bars not needed now).
void collectFaults(QAccessibleInterface *parent, QStringList &faults)
{
    static const QList<QAccessible::Role> keepHiddenParts{
        QAccessible::LayeredPane, QAccessible::ComboBox, QAccessible::PageTabList,
        QAccessible::MenuBar,     QAccessible::MenuItem, QAccessible::PopupMenu};
    // A window's notification object is shown only once it has news to speak.
    static const QList<QAccessible::Role> noControls{QAccessible::Client, QAccessible::ScrollBar,
                                                     QAccessible::Notification};
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (state.invisible) {
            if (!keepHiddenParts.contains(parent->role()) && !noControls.contains(child->role()))
                faults << QStringLiteral("hidden but offered: ") + describe(child) +
                              QStringLiteral(" in ") + describe(parent);
            continue;
        }
        if (state.focusable) {
            const QAccessible::Role role = child->role();
            if (role == QAccessible::NoRole || role == QAccessible::Client)
                faults << QStringLiteral("no role: ") + describe(child);
            if (spokenName(child).isEmpty() && child->text(QAccessible::Name).isEmpty())
                faults << QStringLiteral("no name: ") + describe(child);
        }
        collectFaults(child, faults);
    }
}

QAccessibleInterface *accessibleChild(QWidget *window, const QString &name)
{
    QWidget *widget = window->findChild<QWidget *>(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The next notice the window speaks.
QString nextSpoken(QWidget *window)
{
    QSignalSpy spoken(SpokenNotice::of(window), &SpokenNotice::spoken);
    if (!spoken.wait(2000))
        return QStringLiteral("(nothing)");
    return spoken.first().first().toString();
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyReachableControlIsNamed_data();
    void everyReachableControlIsNamed();
    void controlsAreNamedInTheWindowsLanguage_data();
    void controlsAreNamedInTheWindowsLanguage();
    void ratingRowIsASliderAClientCanSet();
    void statusIsShownAndSpokenAsWritten();
    void newsIsSpokenAsItHappens();
    void pendingRowsAreShowingOnlyWithTheList();
    void textBoxesAreReadWhole();
    void dropDownsTellTheirValue();
    void namesLeaveTheMnemonicOut_data();
    void namesLeaveTheMnemonicOut();
    void controlsAreNamedWithoutMnemonics();
    void windowsPicturesAndGroupsAreToldForWhatTheyAre();
    void statusCutToTheWindowIsWholeToMouseAndReader_data();
    void statusCutToTheWindowIsWholeToMouseAndReader();
};

void TestAccessibility::everyReachableControlIsNamed_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("memo") << Window::Memo;
    QTest::newRow("timer setting") << Window::Timer;
    QTest::newRow("auto-arrange") << Window::AutoArrange;
    QTest::newRow("search") << Window::Search;
    QTest::newRow("print settings") << Window::PrintSettings;
    QTest::newRow("preview") << Window::Preview;
    QTest::newRow("list loader") << Window::ListLoader;
}

void TestAccessibility::everyReachableControlIsNamed()
{
    QFETCH(Window, window);
    Opened opened;
    QVERIFY(opened.open(window));
    // A tab panel shows one page at a time: each is walked while it is shown.
    auto *tabs = opened.shown->findChild<QTabWidget *>();
    const int pages = tabs ? tabs->count() : 1;
    QStringList faults;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        collectFaults(QAccessible::queryAccessibleInterface(opened.shown), faults);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::controlsAreNamedInTheWindowsLanguage_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("input box") << Window::Main << "Text1"
                               << "予定の入力";
    QTest::newRow("active item") << Window::Main << "Text2"
                                 << "アクティブな予定";
    QTest::newRow("pending items") << Window::Main << "List1"
                                   << "待機中の予定";
    QTest::newRow("memo") << Window::Memo << "Text1"
                          << "メモ";
    QTest::newRow("hours") << Window::Timer << "Combo1"
                           << "時間";
    QTest::newRow("minutes") << Window::Timer << "Combo2"
                             << "分後";
    QTest::newRow("items to arrange") << Window::AutoArrange << "List1"
                                      << "並べ替える予定";
    QTest::newRow("deadline") << Window::AutoArrange << "Labelk"
                              << "期限";
    QTest::newRow("required time") << Window::AutoArrange << "Labelh"
                                   << "必要時間";
    QTest::newRow("importance") << Window::AutoArrange << "Labelj"
                                << "重要度";
    QTest::newRow("search text") << Window::Search << "Text1"
                                 << "検索する文字列";
    QTest::newRow("paper size") << Window::PrintSettings << "Combo2"
                                << "用紙サイズ：";
    QTest::newRow("top margin") << Window::PrintSettings << "Text7"
                                << "上部：";
    QTest::newRow("black density") << Window::PrintSettings << "Slider1"
                                   << "黒濃度：";
    QTest::newRow("title") << Window::PrintSettings << "Text1"
                           << "タイトル";
    QTest::newRow("day") << Window::PrintSettings << "Text6"
                         << "日";
    QTest::newRow("line spacing") << Window::PrintSettings << "Combo1"
                                  << "行間隔：";
}

void TestAccessibility::controlsAreNamedInTheWindowsLanguage()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Opened opened;
    QVERIFY(opened.open(window));
    QAccessibleInterface *object = accessibleChild(opened.shown, control);
    QVERIFY2(object, qPrintable(control));
    QCOMPARE(spokenName(object), name);
}

void TestAccessibility::ratingRowIsASliderAClientCanSet()
{
    Opened opened;
    QVERIFY(opened.open(Window::AutoArrange));
    auto &dialog = static_cast<AutoArrangeDialog &>(*opened.dialog);
    QAccessibleInterface *row = accessibleChild(&dialog, "Labelh");
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::Slider);
    QVERIFY(row->state().focusable);
    // The squares are the row's look, not objects of their own.
    QCOMPARE(row->childCount(), 0);
    QAccessibleValueInterface *value = row->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 5);
    QCOMPARE(value->currentValue().toInt(), 3);

    value->setCurrentValue(5);
    QCOMPARE(dialog.session().shownRatings().value(AutoArrange::Scale::RequiredTime), 5);
    QCOMPARE(row->text(QAccessible::Value), "5");
    auto *chosen = dialog.findChild<QLabel *>("Labelh(4)");
    QVERIFY(chosen);
    QCOMPARE(chosen->palette().color(QPalette::Window), QColor(128, 128, 255));
    // Out of range: nothing changes.
    value->setCurrentValue(9);
    QCOMPARE(value->currentValue().toInt(), 5);
}

// A status names files and items, which may hold anything the user typed; markup among it is
// text like the rest, on the screen and to a screen reader.
void TestAccessibility::statusIsShownAndSpokenAsWritten()
{
    Opened opened;
    QVERIFY(opened.open(Window::Main));
    Form1 &window = *opened.fx.window;
    const QString status =
        QStringLiteral("「<b>会議</b>.txt」が他のプログラムによって変更されました。");
    window.setStatus(status);
    auto *label = window.findChild<QLabel *>("StatusBar1Panel");
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(label);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), status);
    QCOMPARE(shownToolTip(label), status);
}

// The status bar is as wide as the window, which the user cannot widen: a longer status ends in
// "…" where it is cut, and is whole in the tooltip and to a screen reader. A wider window
// (/widemode) shows more of it.
void TestAccessibility::statusCutToTheWindowIsWholeToMouseAndReader_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "リストを開きました。" << false;
    QTest::newRow("long")
        << "「/home/user/ドキュメント/予定/2026年12月15日.txt」が他のプログラムによって変更"
           "されました。"
        << true;
}

void TestAccessibility::statusCutToTheWindowIsWholeToMouseAndReader()
{
    QFETCH(QString, status);
    QFETCH(bool, cut);
    Opened opened;
    QVERIFY(opened.open(Window::Main));
    Form1 &window = *opened.fx.window;
    auto *label = window.findChild<QLabel *>("StatusBar1Panel");
    QVERIFY(label);
    window.setStatus(status);

    const auto shown = [label] { return label->text(); };
    const auto fits = [label](const QString &text) {
        return label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
    };
    QCOMPARE(fits(status), !cut);
    if (cut) {
        QVERIFY2(shown().endsWith(u'…'), qPrintable(shown()));
        QVERIFY2(status.startsWith(shown().chopped(1)), qPrintable(shown()));
        QVERIFY(fits(shown()));
    } else {
        QCOMPARE(shown(), status);
    }
    QCOMPARE(window.status(), status);
    QCOMPARE(label->toolTip(), status);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), status);

    const QString before = shown();
    window.applyWideLayout();
    if (cut)
        QTRY_VERIFY2(shown().size() > before.size(), qPrintable(shown()));
    QVERIFY(status.startsWith(shown().chopped(cut ? 1 : 0)));
    QCOMPARE(window.status(), status);
}

// A status message, and the item a command left active, reach a screen reader as a notification
// shown anew: what Orca speaks whether or not the focus is near.
void TestAccessibility::newsIsSpokenAsItHappens()
{
    Opened opened;
    QVERIFY(opened.open(Window::Main));
    Form1 &window = *opened.fx.window;
    QCoreApplication::processEvents(); // what the start had to say is said

    window.setStatus(QStringLiteral("リストは空です。"));
    QCOMPARE(nextSpoken(&window), "リストは空です。");
    QWidget *notice = window.findChild<QWidget *>("SpokenNotice");
    QVERIFY(notice);
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name),
             "リストは空です。");
    // Showing is what a screen reader hears.
    QVERIFY(notice->isVisible());

    // Word for word again is news again.
    window.setStatus(QStringLiteral("リストは空です。"));
    QCOMPARE(nextSpoken(&window), "リストは空です。");

    // F1: the item now active.
    opened.fx.trigger(MenuName::kanryou);
    QCOMPARE(nextSpoken(&window), "アクティブな予定: first");
    // Said in one pass: what happened first, then the item it left active.
    opened.fx.trigger(MenuName::kanryou);
    window.setStatus(QStringLiteral("完了しました。"));
    QCOMPARE(nextSpoken(&window), "完了しました。 アクティブな予定: second");
}

// The rows a screen reader is told of are numbered as the list's children; a hidden list (compact
// mode) has none showing. (Which row the focus reached is heard in the end-to-end test with the
// screen reader: without a desktop's accessibility bridge Qt tells nobody.)
void TestAccessibility::pendingRowsAreShowingOnlyWithTheList()
{
    Opened opened;
    QVERIFY(opened.open(Window::Main));
    auto *list = opened.fx.window->findChild<QListView *>("List1");
    QVERIFY(list);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(object->childCount(), 2);
    QCOMPARE(object->child(1)->text(QAccessible::Name), "second");
    QVERIFY(!object->child(0)->state().invisible);
    list->hide();
    QVERIFY(object->child(0)->state().invisible);
    QVERIFY(object->child(1)->state().invisible);
}

// Each text box is one run of text: a screen reader that joins the runs has the whole text.
void TestAccessibility::textBoxesAreReadWhole()
{
    Opened opened;
    QVERIFY(opened.open(Window::Main));
    auto *active = opened.fx.window->findChild<QLineEdit *>("Text2");
    QVERIFY(active);
    active->setText(QStringLiteral("朝会の準備"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(active)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 5);
    for (int offset = 0; offset < 5; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 5);
    }
    QCOMPARE(text->text(0, 5), "朝会の準備");
    // Its tooltip is the same text: not read a second time as the description.
    QCOMPARE(active->toolTip(), "朝会の準備");
    QCOMPARE(QAccessible::queryAccessibleInterface(active)->text(QAccessible::Description),
             QString());
    // A password box tells nothing of what it holds.
    active->setEchoMode(QLineEdit::Password);
    QCOMPARE(text->text(0, 5), QString());
    QVERIFY(QAccessible::queryAccessibleInterface(active)->state().passwordEdit);
}

void TestAccessibility::dropDownsTellTheirValue()
{
    Opened opened;
    QVERIFY(opened.open(Window::Timer));
    auto *hours = opened.shown->findChild<QComboBox *>("Combo1");
    QVERIFY(hours);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(hours);
    QCOMPARE(object->role(), QAccessible::ComboBox);
    // Reached: its text is its value.
    QVERIFY(object->textInterface());
    QCOMPARE(object->textInterface()->text(0, object->textInterface()->characterCount()),
             hours->currentText());
    // Changed while it has the focus and its list is closed: the new value is spoken.
    hours->setFocus();
    QTRY_VERIFY(hours->hasFocus());
    hours->setCurrentIndex(hours->currentIndex() + 1);
    QCOMPARE(nextSpoken(opened.shown), hours->currentText());
}

void TestAccessibility::namesLeaveTheMnemonicOut_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("bracketed") << "追加(&T)"
                               << "追加";
    QTest::newRow("full-width brackets") << "ファイル名（&N）"
                                         << "ファイル名";
    QTest::newRow("inline") << "&Save"
                            << "Save";
    QTest::newRow("escaped ampersand") << "A && B"
                                       << "A & B";
    QTest::newRow("none") << "検索"
                          << "検索";
    QTest::newRow("brackets that are text") << "予定(2)"
                                            << "予定(2)";
}

void TestAccessibility::namesLeaveTheMnemonicOut()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(ScreenReaderSupport::withoutMnemonic(caption), name);
}

void TestAccessibility::controlsAreNamedWithoutMnemonics()
{
    Opened opened;
    QVERIFY(opened.open(Window::Search));
    auto *add = opened.fx.window->findChild<QPushButton *>("Command3");
    QVERIFY(add);
    QCOMPARE(QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name), "追加");
    // A caption that changes while the window is shown is followed.
    auto *search = opened.shown->findChild<QPushButton *>("Command2");
    QVERIFY(search);
    QCOMPARE(QAccessible::queryAccessibleInterface(search)->text(QAccessible::Name), "検索");
    auto *text = opened.shown->findChild<QLineEdit *>("Text1");
    QVERIFY(text);
    text->setText(QStringLiteral("first"));
    search->click();
    QCOMPARE(search->text(), "次を検索(&S)");
    QCOMPARE(QAccessible::queryAccessibleInterface(search)->text(QAccessible::Name), "次を検索");
}

void TestAccessibility::windowsPicturesAndGroupsAreToldForWhatTheyAre()
{
    {
        Opened opened;
        QVERIFY(opened.open(Window::Memo));
        QCOMPARE(QAccessible::queryAccessibleInterface(opened.shown)->role(), QAccessible::Window);
    }
    {
        // The preview's picture carries the page's words: the title, then the items in order.
        Opened opened;
        QVERIFY(opened.open(Window::Preview));
        auto &preview = static_cast<PrintPreviewWindow &>(*opened.dialog);
        PrintSettings settings;
        settings.title = QStringLiteral("今日の予定");
        preview.compose(settings, QStringList{"朝会の準備", "報告書を書く"});
        auto *scrolled = preview.findChild<QScrollArea *>();
        QVERIFY(scrolled);
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(scrolled);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        const QStringList lines = picture->text(QAccessible::Description).split(u'\n');
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'|')));
        const qsizetype title = lines.indexOf("今日の予定");
        const qsizetype first = lines.indexOf(QRegularExpression(".*朝会の準備.*"));
        const qsizetype second = lines.indexOf(QRegularExpression(".*報告書を書く.*"));
        QVERIFY2(title >= 0 && first > title && second > first, qPrintable(lines.join(u'|')));
    }
    {
        // 小, 中 and 大 are heard as the sizes they are.
        Opened opened;
        QVERIFY(opened.open(Window::PrintSettings));
        auto *small = opened.shown->findChild<QWidget *>("Option1");
        QVERIFY(small);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(small)->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), "文字サイズ");
        QCOMPARE(group->childCount(), 3);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
