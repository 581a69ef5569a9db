#include "gui/main/Form1.h"

#include "core/appearance/WindowModes.h"
#include "core/common/ButtonLayout.h"
#include "core/common/Twips.h"
#include "core/common/WindowPlacement.h"
#include "core/lists/CodePage932.h"
#include "gui/appearance/AppearanceCommands.h"
#include "gui/arrange/ArrangeCommands.h"
#include "gui/elapsed/ElapsedCommands.h"
#include "gui/lists/OpenCommands.h"
#include "gui/lists/SaveCommands.h"
#include "gui/main/ExitCommands.h"
#include "gui/main/ItemInputBox.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MenuState.h"
#include "gui/main/PendingListView.h"
#include "gui/main/ShutdownSequence.h"
#include "gui/main/StartupSequence.h"
#include "gui/platform/DesktopKeys.h"
#include "gui/platform/GothicFont.h"
#include "gui/print/PrintCommands.h"
#include "gui/schedule/EditingCommands.h"
#include "gui/schedule/ProgressCommands.h"
#include "gui/texts/HelpCommands.h"
#include "gui/timer/TimerCommands.h"
#include "gui/tools/LaunchCommands.h"
#include "gui/tools/MemoWindow.h"
#include "gui/tools/ToolCommands.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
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

double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
} // namespace

Form1::Form1(const AppServices &services, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_schedule(services.clock),
      m_listFileDialog(services.dialogs)
{
    // Today's list is read once the window is built; its decoding table is made meanwhile.
    CodePage932::prepareInBackground();
    // Every window of the program is opened from this one; they all take keys the same way.
    DesktopKeys::install();
    // Lists live in the program folder, so the file dialog starts there, not wherever the
    // program happened to be started from.
    m_listFileDialog.setStartFolder(services.programFolder.path());
    setWindowIcon(QIcon(QStringLiteral(":/zumok/zumok.png")));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ZUMokスケジューラー"));
    // Fixed size, a minimise box but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_menu = new MainMenu(menuBar(), this);
    m_menu->follow(m_options);
    buildControls();
    m_memo = new MemoWindow(m_schedule, this);
    m_memo->hide();

    connect(&m_schedule, &ScheduleList::activeChanged, this, [this](const QString &text) {
        if (m_text2->text() == text)
            return;
        m_text2->setText(text);
        showActiveFromStart();
    });
    // Text2 is edited in place; what it holds is the active item.
    connect(m_text2, &QLineEdit::textChanged, &m_schedule, &ScheduleList::setActive);
    connect(&m_schedule, &ScheduleList::identityChanged, this,
            [this](const ListIdentity &identity) { setWindowTitle(identity.caption); });

    installCommands();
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
    m_text2->setFrame(false);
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
    m_list1->setModel(m_schedule.pending());
    m_list1->setModelColumn(PendingItemsModel::TextColumn);
    m_list1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_list3 = new PendingListView(m_client);
    m_list3->setObjectName(QStringLiteral("List3"));
    m_list3->setModel(m_schedule.pending());
    m_list3->setModelColumn(PendingItemsModel::ElapsedColumn);
    m_list3->hide();

    m_text1 = new ItemInputBox(m_client);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(std::numeric_limits<int>::max());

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

    m_status = new QLabel(this);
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
    return Twips::toPixels(twips, logicalDpi());
}

int Form1::pixelsToTwips(double pixels) const
{
    return Twips::fromPixels(pixels, logicalDpi());
}

double Form1::dpi() const
{
    return logicalDpi();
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

QPushButton *Form1::button(int number) const
{
    return m_buttons[number - 1];
}

void Form1::setStatus(const QString &text)
{
    m_status->setText(text);
}

QString Form1::status() const
{
    return m_status->text();
}

QAction *Form1::action(const QString &name) const
{
    return m_menu->action(name);
}

void Form1::bindCommand(const QString &name, std::function<void()> command)
{
    QAction *entry = action(name);
    // A second command would run as well at every click; a command class that binds an entry
    // another one owns is a mistake to stop at start-up.
    if (m_commands.contains(name))
        throw std::logic_error("menu entry bound twice: " + name.toStdString());
    m_commands.insert(name, command);
    connect(entry, &QAction::triggered, this, [this, name] {
        const auto found = m_commands.constFind(name);
        if (found != m_commands.constEnd())
            (*found)();
    });
    refreshMenuState();
}

bool Form1::hasCommand(const QString &name) const
{
    return m_commands.contains(name);
}

void Form1::refreshMenuState()
{
    MenuState::apply(*this);
}

void Form1::setAlwaysOnTop(QWidget *window, bool on)
{
    // Before the native window exists the flag simply goes with it when it is made. Forcing it
    // into existence early instead (winId) leaves the list views of a window that is shown later
    // unpainted on X11 after rows are inserted.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

void Form1::centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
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

bool Form1::start()
{
    return StartupSequence(*this).run();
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
    if (!ShutdownSequence(*this).run()) {
        event->ignore();
        return;
    }
    event->accept();
    m_memo->close();
}

void Form1::installCommands()
{
    new ExitCommands(*this);
    new EditingCommands(*this);
    new ProgressCommands(*this);
    new SaveCommands(*this);
    new OpenCommands(*this);
    new HelpCommands(*this);
    new TimerCommands(*this, *new LaunchCommands(*this));
    new ElapsedCommands(*this);
    new ArrangeCommands(*this);
    new ToolCommands(*this);
    new PrintCommands(*this);
    new AppearanceCommands(*this);
}
