#include "gui/main/Form1.h"

#include "core/appearance/WindowModes.h"
#include "core/geometry/ButtonLayout.h"
#include "core/geometry/Twips.h"
#include "core/geometry/WindowPlacement.h"
#include "core/lists/CodePage932.h"
#include "gui/context/ActionCollection.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MenuState.h"
#include "gui/main/PendingListView.h"
#include "gui/platform/DesktopKeys.h"
#include "gui/platform/ElidingLabel.h"
#include "gui/platform/GothicFont.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/platform/PendingTextColumn.h"
#include "gui/platform/PlainToolTip.h"
#include "gui/platform/ScreenReaderSupport.h"
#include "gui/platform/ScreenTwips.h"
#include "gui/platform/SpokenNotice.h"
#include "gui/platform/TopLayer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <limits>
#include <stdexcept>

#include <algorithm>

namespace {
// The client area as designed: the controls end 90 twips from the right edge.
constexpr int designedInnerWidth = 4785;
constexpr int designedInnerHeight = 3750;
constexpr int statusBarHeight = 285;
constexpr int buttonTop = 3285;
constexpr int buttonHeight = 375;
} // namespace

Form1::Form1(const AppServices &services, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_schedule(services.clock),
      m_context({m_schedule, m_options, *this, m_services.dialogs, m_services.clock,
                 m_services.random, m_services.programFolder, m_services.settings,
                 m_services.commandLine})
{
    // Today's list is read once the window is built; its decoding table is made meanwhile.
    CodePage932::prepareInBackground(m_tableMaking);
    // Every window of the program is opened from this one; they all take keys the same way.
    DesktopKeys::install();
    ScreenReaderSupport::install();
    setWindowIcon(QIcon(QStringLiteral(":/zumok/zumok.png")));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ZUMokスケジューラー"));
    // Fixed size, a minimise box but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_actions = new ActionCollection(this);
    m_menu = new MainMenu(menuBar(), *m_actions, this);
    m_menu->follow(m_options);
    buildControls();

    connect(&m_schedule, &ScheduleList::activeChanged, this, [this](const QString &text) {
        // The box is as wide as the window, which the user cannot widen: a long item is read
        // whole here, typed changes included.
        m_text2->setToolTip(text);
        if (m_text2->text() == text)
            return;
        m_text2->setText(text);
        showActiveFromStart();
        // F1, F2, F3, a promotion or an undo: a screen reader hears which item is now the one.
        if (!text.isEmpty())
            SpokenNotice::of(this)->say(QStringLiteral("アクティブな予定: %1").arg(text),
                                        SpokenNotice::Kind::ActiveItem);
    });
    // Text2 is edited in place; what it holds is the active item.
    connect(m_text2, &QLineEdit::textChanged, &m_schedule, &ScheduleList::typeActive);
    // The input box's own undo reaches back no further than the last command: before that,
    // Ctrl+Z there is the schedule's.
    connect(&m_schedule, &ScheduleList::commandApplied, m_text1, &ItemInputBox::forgetTyping);
    connect(&m_schedule, &ScheduleList::identityChanged, this,
            [this](const ListIdentity &identity) { setWindowTitle(identity.caption); });

    refreshMenuState();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    m_innerWidth = designedInnerWidth;

    m_text2 = new QLineEdit(m_client);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->installEventFilter(this);
    m_text2->setFrame(false);
    PlainToolTip::install(m_text2);
    // No item is ever cut: the one-line box would otherwise stop at 32,767 characters.
    m_text2->setMaxLength(std::numeric_limits<int>::max());
    {
        QPalette palette = m_text2->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        m_text2->setPalette(palette);
        m_text2->setFont(GothicFont(11.25, true));
    }

    m_list1 = new PendingListView(m_client);
    m_list1->setObjectName(QStringLiteral("List1"));
    auto *texts = new PendingTextColumn(m_list1);
    texts->setSourceModel(m_schedule.pending());
    m_list1->setModel(texts);
    m_list1->setModelColumn(PendingItemsModel::TextColumn);
    m_list1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_text1 = new ItemInputBox(m_client);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(std::numeric_limits<int>::max());
    m_text1->installEventFilter(this);

    // What a screen reader says for the three boxes the user works in all day; the buttons are
    // named by their captions.
    m_text2->setAccessibleName(QStringLiteral("アクティブな予定"));
    m_list1->setAccessibleName(QStringLiteral("待機中の予定"));
    m_text1->setAccessibleName(QStringLiteral("予定の入力"));

    const char *captions[4] = {"変更(&C)", "挿入(&I)", "追加(&T)", "設定(&O)"};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), m_client);
        m_buttons[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        m_buttons[i]->setAutoDefault(false);
    }

    placeControl(m_text2, 90, 45, 4605, 285);
    placeControl(m_list1, 90, 360, 4605, 2370);
    placeControl(m_text1, 90, 2925, 4605, 270);
    const int designedLefts[4] = {90, 1260, 2430, 3600};
    for (int i = 0; i < 4; ++i)
        placeControl(m_buttons[i], designedLefts[i], buttonTop, 1095, buttonHeight);

    setTabOrder(m_text2, m_list1);
    setTabOrder(m_list1, m_text1);
    setTabOrder(m_text1, m_buttons[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_buttons[i], m_buttons[i + 1]);

    m_status = new ElidingLabel(this);
    m_status->setObjectName(QStringLiteral("StatusBar1Panel"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_status, 1);
    statusBar()->setFixedHeight(twipsToPixels(statusBarHeight));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(5000);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(300);

    fixWindowSize();
}

void Form1::placeControl(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

void Form1::fixWindowSize()
{
    m_client->setFixedSize(twipsToPixels(m_innerWidth), twipsToPixels(designedInnerHeight));
    setFixedSize(m_client->width(),
                 menuBar()->sizeHint().height() + m_client->height() + statusBar()->height());
}

int Form1::twipsToPixels(double twips) const
{
    return ScreenTwips::toPixels(twips);
}

int Form1::pixelsToTwips(double pixels) const
{
    return ScreenTwips::fromPixels(pixels);
}

double Form1::dpi() const
{
    return ScreenTwips::dpi();
}

double Form1::pixelRatio() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void Form1::fitHeightToMode(bool compact)
{
    if (!compact) {
        fixWindowSize();
        return;
    }
    // The compact height is an outer one; the title bar and borders the window manager adds are
    // not ours to size. The menu bar and the active item box stay whole even when the window
    // manager's frame leaves less room than the design had.
    const int frame = frameGeometry().height() - geometry().height();
    const int inner = twipsToPixels(WindowModes::compactOuterHeight) - frame;
    const int needed = menuBar()->sizeHint().height() + m_text2->geometry().bottom() + 1 +
                       m_text2->geometry().top();
    setFixedSize(width(), std::max(inner, needed));
}

void Form1::showActiveFromStart()
{
    // The time prefix is at the start of the item: a long item must show it, not its end. Nothing
    // is left selected either, so that a key pressed in the box cannot replace the whole item.
    m_text2->home(false);
}

void Form1::setCradleReturnOffered(bool offered)
{
    m_cradleReturnOffered = offered;
    refreshMenuState();
}

void Form1::layoutButtons(int divisor)
{
    const ButtonLayout layout = ButtonLayout::compute(m_innerWidth, divisor);
    for (int i = 0; i < 4; ++i)
        placeControl(m_buttons[i], layout.lefts[std::size_t(i)], buttonTop, layout.width,
                     buttonHeight);
}

void Form1::applyWideLayout()
{
    const int step = twipsToPixels(ButtonLayout::wideStep);
    m_innerWidth += ButtonLayout::wideStep;
    for (QWidget *box : {static_cast<QWidget *>(m_text1), static_cast<QWidget *>(m_text2),
                         static_cast<QWidget *>(m_list1)})
        box->resize(box->width() + step, box->height());
    for (QPushButton *button : m_buttons)
        button->move(button->x() + step, button->y());
    fixWindowSize();
}

void Form1::setStatus(const QString &text)
{
    // The label tells a screen reader of a new text itself; a message repeated word for word
    // (a second "リストは空です。") is news to the user as well.
    const bool repeated = m_status->wholeText() == text;
    m_status->setWholeText(text);
    if (repeated && !text.isEmpty()) {
        QAccessibleEvent said(m_status, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&said);
    }
    // The label's own news reaches only a screen reader that looks at it; this one is spoken.
    SpokenNotice::of(this)->say(text);
}

QString Form1::status() const
{
    return m_status->wholeText();
}

QAction *Form1::action(const QString &name) const
{
    return m_menu->action(name);
}

void Form1::bindCommand(const QString &name, std::function<void()> command)
{
    // A command class that binds an entry another one owns is a mistake to stop at start-up:
    // the collection throws.
    m_actions->bind(name, std::move(command));
    refreshMenuState();
}

bool Form1::hasCommand(const QString &name) const
{
    return m_actions->hasCommand(name);
}

void Form1::refreshMenuState()
{
    MenuState::apply(*m_menu, *this);
}

QPoint Form1::cornerOnScreen(QPoint corner) const
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame(corner, frameGeometry().size());
    const QScreen *primary = QGuiApplication::primaryScreen();
    return WindowPlacement::onScreen(frame, screens,
                                     primary ? primary->availableGeometry() : frame);
}

void Form1::keepOnScreen()
{
    const QPoint here = frameGeometry().topLeft();
    const QPoint corner = cornerOnScreen(here);
    if (corner == here)
        return;
    // The frame is what must be on the screen; moving the widget once it is shown would place
    // the client area there and leave the title bar above the screen.
    if (QWindow *handle = windowHandle())
        handle->setFramePosition(corner);
    else
        move(corner);
}

void Form1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // The start-up places the window before the window manager has framed it, so the title bar
    // and borders it adds could still hang over an edge: they are checked once, when they come.
    if (m_frameAwaited && frameGeometry() != geometry()) {
        m_frameAwaited = false;
        QMetaObject::invokeMethod(this, &Form1::keepOnScreen, Qt::QueuedConnection);
    }
}

void Form1::setSequences(std::function<bool()> startup, std::function<bool()> shutdown)
{
    m_startup = std::move(startup);
    m_shutdown = std::move(shutdown);
}

bool Form1::start()
{
    return !m_startup || m_startup();
}

void Form1::markForcedClose()
{
    m_forcedClose = true;
    refreshMenuState();
}

void Form1::markNoRegistryRun()
{
    m_noRegistry = true;
    refreshMenuState();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (m_shutdown && !m_shutdown()) {
        event->ignore();
        return;
    }
    event->accept();
}

void Form1::onInputEnter(std::function<void()> command)
{
    connect(m_text1, &ItemInputBox::enterPressed, this, std::move(command));
}

QString Form1::inputText() const
{
    return m_text1->text();
}

void Form1::setInputText(const QString &text)
{
    m_text1->setText(text);
}

void Form1::clearInput()
{
    // Not as a key would: what the command took from the box is no typing to undo there.
    m_text1->setText(QString());
}

void Form1::focusInput()
{
    m_text1->setFocus(Qt::OtherFocusReason);
}

void Form1::selectAllInput()
{
    m_text1->selectAll();
}

void Form1::focusActive()
{
    m_text2->setFocus(Qt::OtherFocusReason);
}

int Form1::selectedRow() const
{
    const QModelIndexList selected = m_list1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Form1::selectRow(int row)
{
    const QModelIndex index = m_list1->model()->index(row, m_list1->modelColumn());
    m_list1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list1->scrollTo(index);
}

void Form1::clearSelection()
{
    m_list1->selectionModel()->clearSelection();
}

void Form1::forgetCurrentRow()
{
    m_list1->selectionModel()->clear();
}

void Form1::focusList()
{
    m_list1->setFocus(Qt::OtherFocusReason);
}

void Form1::onListKey(std::function<bool(const QKeyEvent &)> handler)
{
    m_listKey = std::move(handler);
    m_list1->installEventFilter(this);
}

void Form1::onListDoubleClick(std::function<void()> handler)
{
    m_listDoubleClick = std::move(handler);
    m_list1->viewport()->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Text2 is the active item itself and its edits are steps of the schedule: Ctrl+Z there is
    // the schedule's undo, not the box's own (which a box set anew has nothing in anyway). The
    // input box keeps its own undo and redo for what was typed there since the last command,
    // which is all it remembers; with nothing of that to take back, the keys are the schedule's.
    // Taken here, the keys are not claimed by the box and reach the menu's shortcuts.
    if (watched == m_text2 || watched == m_text1) {
        if (event->type() != QEvent::ShortcutOverride)
            return QMainWindow::eventFilter(watched, event);
        const QKeySequence keys(static_cast<const QKeyEvent *>(event)->keyCombination());
        if (keys == QKeySequence(Qt::CTRL | Qt::Key_Z))
            return watched == m_text2 || !m_text1->isUndoAvailable();
        if (keys == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))
            return watched == m_text2 || !m_text1->isRedoAvailable();
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_list1 && event->type() == QEvent::KeyPress && m_listKey)
        return m_listKey(static_cast<const QKeyEvent &>(*event));
    if (watched == m_list1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        m_listDoubleClick && static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Taken here rather than passed on: the list would treat a double-click on a row that
        // has just moved away as a fresh click and select whatever now lies under the mouse.
        m_listDoubleClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QRect Form1::listArea() const
{
    return {m_list1->viewport()->mapToGlobal(QPoint(0, 0)), m_list1->viewport()->size()};
}

void Form1::onButton(int number, std::function<void()> command)
{
    connect(m_buttons[number - 1], &QPushButton::clicked, this, std::move(command));
}

void Form1::focusButton(int number)
{
    m_buttons[number - 1]->setFocus(Qt::OtherFocusReason);
}

void Form1::setEditingEnabled(bool enabled)
{
    m_list1->setEnabled(enabled);
    m_text1->setEnabled(enabled);
    for (QPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void Form1::onAlarmCheck(std::function<void()> check)
{
    // The check runs after the tick has returned, not inside it: a Qt timer does not fire again
    // while its own handler runs, and a reminder box left open inside it would swallow every
    // later reminder. Queued, the ticks go on in the box's event loop, and the next due minute
    // opens a box of its own over the first. A check that arrives after a dialog paused the
    // timer (or タイマーOFF stopped it) in the meantime is dropped, as its tick would have been.
    connect(
        m_timer1, &QTimer::timeout, this,
        [this, check = std::move(check)] {
            if (m_timer1->isActive())
                check();
        },
        Qt::QueuedConnection);
}

void Form1::startAlarmCheck()
{
    m_timer1->start();
}

void Form1::stopAlarmCheck()
{
    m_timer1->stop();
}

bool Form1::isAlarmCheckRunning() const
{
    return m_timer1->isActive();
}

void Form1::onCradleWatch(std::function<void()> watch)
{
    connect(m_timer2, &QTimer::timeout, this, std::move(watch));
}

void Form1::startCradleWatch()
{
    m_timer2->start();
}

void Form1::stopCradleWatch()
{
    m_timer2->stop();
}

void Form1::setCompact(bool compact)
{
    if (compact) {
        fitHeightToMode(true);
        // The active item box is the one control left, so it takes the focus now. Left to Qt,
        // the focus would step there from the disabled input box as if by Tab, which selects the
        // whole item for the next key to overwrite.
        m_text2->setFocus(Qt::OtherFocusReason);
        showActiveFromStart();
        setEditingEnabled(false);
        statusBar()->hide();
        m_list1->hide();
        return;
    }
    statusBar()->show();
    m_list1->show();
    setEditingEnabled(true);
    fitHeightToMode(false);
    // Typing goes to the input box again, and the active item is left as it was.
    m_text1->setFocus(Qt::OtherFocusReason);
    showActiveFromStart();
}

void Form1::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

namespace {
QColor colorOf(const ColorSchemes::SchemeColor &color)
{
    using ColorSchemes::DesktopColor;
    if (const auto *rgb = std::get_if<ColorSchemes::Rgb>(&color))
        return QColor(rgb->r, rgb->g, rgb->b);
    // The desktop's colours as they are now, so the Normal scheme follows the desktop theme.
    const QPalette desktop = QApplication::palette();
    switch (std::get<DesktopColor>(color)) {
    case DesktopColor::ButtonFace:
        return desktop.color(QPalette::Button);
    case DesktopColor::WindowBackground:
        return desktop.color(QPalette::Base);
    case DesktopColor::WindowText:
        return desktop.color(QPalette::Text);
    }
    return {};
}

// Sets one role in every colour group, so that a disabled box keeps the scheme's colours too.
void setColor(QWidget *widget, QPalette::ColorRole role,
              const std::optional<ColorSchemes::SchemeColor> &color)
{
    if (!color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colorOf(*color));
    widget->setPalette(palette);
}

} // namespace

void Form1::applyColors(const ColorSchemes::ColorSet &colors)
{
    // The window's own background is the client area's: the menu bar and the status bar keep the
    // desktop's colours.
    m_client->setAutoFillBackground(true);
    setColor(m_client, QPalette::Window, colors.windowBackground);
    setColor(m_list1, QPalette::Base, colors.list1Background);
    setColor(m_list1, QPalette::Text, colors.list1Text);
    setColor(m_text1, QPalette::Base, colors.text1Background);
    setColor(m_text1, QPalette::Text, colors.text1Text);
    setColor(m_text2, QPalette::Base, colors.text2Background);
    setColor(m_text2, QPalette::Text, colors.text2Text);
}

QPoint Form1::position() const
{
    return pos();
}

QRect Form1::frame() const
{
    return frameGeometry();
}

void Form1::parkAt(QPoint corner)
{
    move(corner);
}

QRect Form1::screenArea() const
{
    const QScreen *here = screen() ? screen() : QGuiApplication::primaryScreen();
    return here ? here->geometry() : QRect();
}

QRect Form1::availableScreenArea() const
{
    return screen() ? screen()->availableGeometry() : QRect();
}

bool Form1::isMinimized() const
{
    return QMainWindow::isMinimized();
}

bool Form1::isShown() const
{
    return isVisible();
}

void Form1::showWindow()
{
    show();
}

void Form1::raiseForAlarm()
{
    if (QMainWindow::isMinimized()) {
        showNormal();
        return;
    }
    // The main window itself is lifted, since the box opens over it; through the top layer,
    // because a plain raise does not reach above other programs' windows. Unless the user keeps
    // it there, it leaves the top layer again at once and stays in front.
    const bool keepOnTop = m_options.alwaysOnTop();
    TopLayer::setAlwaysOnTop(this, true);
    raise();
    activateWindow();
    if (!keepOnTop)
        TopLayer::setAlwaysOnTop(this, false);
}

void Form1::setAlwaysOnTop(bool on)
{
    TopLayer::setAlwaysOnTop(this, on);
}

bool Form1::closeWindow()
{
    return close();
}

void Form1::setInputEnabled(bool enabled)
{
    setEnabled(enabled);
}
