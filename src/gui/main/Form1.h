#pragma once

#include "core/common/AssistLevel.h"
#include "core/schedule/ScheduleList.h"
#include "core/settings/Options.h"
#include "core/work/BackgroundWork.h"
#include "gui/context/CommandContext.h"
#include "gui/context/Feedback.h"
#include "gui/context/MainView.h"
#include "gui/main/AppServices.h"

#include <QMainWindow>
#include <functional>

class ActionCollection;
class ElidingLabel;
class ItemInputBox;
class MainMenu;
class QAction;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

// The main window: owns the schedule for the whole run and shows it (Text2 the active item,
// List1 the pending items), carries the menu and the status message. Commands live in their own
// classes and reach the window through its view (MainView), never through its widgets.
class Form1 : public QMainWindow, public MainView
{
    Q_OBJECT
public:
    explicit Form1(const AppServices &services, QWidget *parent = nullptr);
    ~Form1() override;

    // What start() runs, and what decides whether a close goes ahead and does the shutdown.
    void setSequences(std::function<bool()> startup, std::function<bool()> shutdown);
    // Runs the start-up sequence; false when the program is to end right away.
    bool start();

    ScheduleList &schedule() { return m_schedule; }

    void setStatus(const QString &text) override;
    QString status() const override;
    // What the commands reach; the window is its view.
    CommandContext &context() { return m_context; }

    // Every option; the menu's check marks show them.
    Options &options() { return m_options; }
    // Every command as an action, for any menu besides the main one.
    ActionCollection &actions() { return *m_actions; }
    const Options &options() const { return m_options; }

    // Menu entries by their MenuName; an unknown name throws std::out_of_range.
    QAction *action(const QString &name) const;

    // Connects a menu entry to its command and enables it; entries without a command stay
    // disabled. An unknown entry or one that already has its command throws.
    void bindCommand(const QString &name, std::function<void()> command) override;
    bool hasCommand(const QString &name) const override;
    // Shows, hides, enables and disables menu entries after a change of state.
    void refreshMenuState() override;

    QString inputText() const override;
    void setInputText(const QString &text) override;
    void clearInput() override;
    void focusInput() override;
    void selectAllInput() override;
    void onInputEnter(std::function<void()> command) override;
    void focusActive() override;
    int selectedRow() const override;
    void selectRow(int row) override;
    void clearSelection() override;
    void forgetCurrentRow() override;
    void focusList() override;
    void onListKey(std::function<bool(const QKeyEvent &)> handler) override;
    void onListDoubleClick(std::function<void()> handler) override;
    QRect listArea() const override;
    void onButton(int number, std::function<void()> command) override;
    void focusButton(int number) override;
    void onAlarmCheck(std::function<void()> check) override;
    void startAlarmCheck() override;
    void stopAlarmCheck() override;
    bool isAlarmCheckRunning() const override;
    void onCradleWatch(std::function<void()> watch) override;
    void startCradleWatch() override;
    void stopCradleWatch() override;
    void setCompact(bool compact) override;
    void setOpacity(double opacity) override;
    void applyColors(const ColorSchemes::ColorSet &colors) override;
    QPoint position() const override;
    QRect frame() const override;
    void parkAt(QPoint corner) override;
    QRect screenArea() const override;
    QRect availableScreenArea() const override;
    bool isMinimized() const override;
    bool isShown() const override;
    void showWindow() override;
    void raiseForAlarm() override;
    void setAlwaysOnTop(bool on) override;
    bool closeWindow() override;
    void setInputEnabled(bool enabled) override;
    QWidget *dialogParent() override { return this; }

    // Geometry in twips, as the window was designed.
    void layoutButtons(int divisor);
    void applyWideLayout();
    int innerWidthTwips() const { return m_innerWidth; }
    int twipsToPixels(double twips) const;
    int pixelsToTwips(double pixels) const;
    double dpi() const;
    // The device pixel ratio the stored places (the window's, the cradle) are measured at in this
    // run: that of the primary screen, where the start-up places the window.
    double pixelRatio() const;
    // Compact mode keeps the menu bar and Text2 only: the outer height (title bar included)
    // shrinks to the compact one; the normal height is the designed one.
    void fitHeightToMode(bool compact);
    // "クレードルにセット": offered only by the cradle watch (Timer2).
    void setCradleReturnOffered(bool offered) override;
    bool isCradleReturnOffered() const { return m_cradleReturnOffered; }
    // Where the frame would stand with its top left corner at corner: wholly on the screen it
    // is on, or in the middle of the primary screen when it meets none.
    QPoint cornerOnScreen(QPoint corner) const override;
    // Moves the window, if need be, so that its whole frame is on a screen.
    void keepOnScreen() override;

    // A close the session manager or a termination request causes: no question is asked.
    void markForcedClose();
    bool isForcedClose() const { return m_forcedClose; }
    // "/noregistry": the run leaves no settings behind.
    void markNoRegistryRun();
    bool isNoRegistryRun() const { return m_noRegistry; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildControls();
    // Text2 with its cursor at the start and nothing selected.
    void showActiveFromStart();
    // The list, the input box and the buttons: off while the window is compact.
    void setEditingEnabled(bool enabled);
    void placeControl(QWidget *widget, int left, int top, int width, int height);
    void fixWindowSize();

    AppServices m_services;
    ScheduleList m_schedule;
    Options m_options;
    CommandContext m_context;
    ActionCollection *m_actions = nullptr;
    MainMenu *m_menu = nullptr;
    QWidget *m_client = nullptr;
    QLineEdit *m_text2 = nullptr;
    QListView *m_list1 = nullptr;
    ItemInputBox *m_text1 = nullptr;
    QPushButton *m_buttons[4] = {};
    ElidingLabel *m_status = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    std::function<bool(const QKeyEvent &)> m_listKey;
    std::function<void()> m_listDoubleClick;
    std::function<bool()> m_startup;
    std::function<bool()> m_shutdown;
    int m_innerWidth = 0;
    bool m_forcedClose = false;
    bool m_noRegistry = false;
    bool m_cradleReturnOffered = false;
    // Until the window manager has put its frame round the window, the frame is only guessed.
    bool m_frameAwaited = true;
    // The code page table, made while the window is built.
    BackgroundWork<bool> m_tableMaking;
};
