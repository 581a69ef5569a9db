#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/print/PrintPreviewWindow.h"
#include "gui/print/PrintSettingsDialog.h"
#include "gui/timer/TimerSettingDialog.h"
#include "gui/tools/SearchDialog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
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
    static const QList<QAccessible::Role> noControls{QAccessible::Client, QAccessible::ScrollBar};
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
