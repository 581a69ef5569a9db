#pragma once

#include "gui/context/MemoView.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class ScheduleList;

// Form2: its box is the memo of the list for the whole run, so every edit is the schedule's memo
// at once and every change of the memo shows in the box. Created at start, hidden and shown but
// never destroyed: the close box only hides it.
class MemoWindow : public QWidget, public MemoView
{
    Q_OBJECT
public:
    MemoWindow(ScheduleList &schedule, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    QStatusBar *statusBar() const { return m_statusBar; }

    void place(QSize size) override;
    bool isShown() const override;
    void showEditor() override;
    void hideEditor() override;
    void bringToFront(bool keepOnTop) override;
    void setAlwaysOnTop(bool on) override;
    void onClosedByUser(std::function<void()> closed) override;
    void setInputEnabled(bool enabled) override;

signals:
    // The user closed the window; it is hidden, the memo untouched.
    void hiddenByCloseBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The box fills the window above the status bar.
    void layoutControls();

    QPlainTextEdit *m_text;
    QStatusBar *m_statusBar;
    QLabel *m_hint;
    ScheduleList &m_schedule;
};
