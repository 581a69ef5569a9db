#pragma once

#include "core/appearance/ColorSchemes.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QKeyEvent;

// What commands and dialogs may ask of the main window, in the user's terms: the input box, the
// pending items' selection, the status message, the buttons, the two timers and where the window
// stands. The widgets themselves stay the window's own.
class MainView
{
public:
    virtual ~MainView() = default;

    // The status message.
    virtual void setStatus(const QString &text) = 0;
    virtual QString status() const = 0;

    // Text1, where items are typed.
    virtual QString inputText() const = 0;
    virtual void setInputText(const QString &text) = 0;
    virtual void clearInput() = 0;
    virtual void focusInput() = 0;
    virtual void selectAllInput() = 0;
    // Enter in the input box.
    virtual void onInputEnter(std::function<void()> command) = 0;

    // Text2, the active item.
    virtual void focusActive() = 0;

    // List1, the pending items. -1: no row is selected.
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
    virtual void clearSelection() = 0;
    // Clears the current row as well: a list hands the selection on from a current row that
    // leaves it.
    virtual void forgetCurrentRow() = 0;
    virtual void focusList() = 0;
    // Keys pressed in the list: the handler tells whether it took the key.
    virtual void onListKey(std::function<bool(const QKeyEvent &)> handler) = 0;
    virtual void onListDoubleClick(std::function<void()> handler) = 0;
    // Where the rows are shown, in screen coordinates.
    virtual QRect listArea() const = 0;

    // Command1 .. Command4.
    virtual void onButton(int number, std::function<void()> command) = 0;
    virtual void focusButton(int number) = 0;

    // The alarm check (Timer1), every five seconds while タイマーON is checked.
    virtual void onAlarmCheck(std::function<void()> check) = 0;
    virtual void startAlarmCheck() = 0;
    virtual void stopAlarmCheck() = 0;
    virtual bool isAlarmCheckRunning() const = 0;
    // The cradle watch (Timer2).
    virtual void onCradleWatch(std::function<void()> watch) = 0;
    virtual void startCradleWatch() = 0;
    virtual void stopCradleWatch() = 0;

    // Menu entries by their MenuName. Connecting an entry to its command enables it; an unknown
    // entry or one that already has its command throws.
    virtual void bindCommand(const QString &name, std::function<void()> command) = 0;
    virtual bool hasCommand(const QString &name) const = 0;
    virtual void refreshMenuState() = 0;
    // "クレードルにセット": offered only by the cradle watch.
    virtual void setCradleReturnOffered(bool offered) = 0;

    // Compact mode keeps the menu bar and Text2 only.
    virtual void setCompact(bool compact) = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual void applyColors(const ColorSchemes::ColorSet &colors) = 0;

    // Where the window stands: its frame's top left corner and size, in pixels.
    virtual QPoint position() const = 0;
    virtual QRect frame() const = 0;
    virtual void parkAt(QPoint corner) = 0;
    // The screen the window is on, whole and without the desktop's panels; empty without one.
    virtual QRect screenArea() const = 0;
    virtual QRect availableScreenArea() const = 0;
    virtual QPoint cornerOnScreen(QPoint corner) const = 0;
    // Moves the window, if need be, so that its whole frame is on a screen.
    virtual void keepOnScreen() = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isShown() const = 0;
    virtual void showWindow() = 0;
    // Brings the window up over every other one, out of the taskbar if it was minimised.
    virtual void raiseForAlarm() = 0;
    virtual void setAlwaysOnTop(bool on) = 0;
    // Ends the run as the close box does; false when the user kept the program open.
    virtual bool closeWindow() = 0;
    // While a file is merged, the window takes no input.
    virtual void setInputEnabled(bool enabled) = 0;

    // Lengths as the window was designed, in twips.

    // The owner of the program's dialogs.
    virtual QWidget *dialogParent() = 0;
};
