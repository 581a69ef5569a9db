#pragma once

#include <QSize>
#include <functional>

// The memo editor (Form2), a window of its own beside the main window, as the commands see it.
// Its text is the schedule's memo throughout; these are only its comings and goings.
class MemoView
{
public:
    virtual ~MemoView() = default;

    // The editor's size in pixels, in the middle of the screen.
    virtual void place(QSize size) = 0;
    virtual bool isShown() const = 0;
    virtual void showEditor() = 0;
    virtual void hideEditor() = 0;
    // Through the top layer and, unless keepOnTop, straight back out of it.
    virtual void bringToFront(bool keepOnTop) = 0;
    virtual void setAlwaysOnTop(bool on) = 0;
    virtual void onClosedByUser(std::function<void()> closed) = 0;
    // While a file is merged, the memo takes no input either.
    virtual void setInputEnabled(bool enabled) = 0;
};
