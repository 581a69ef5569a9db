#pragma once

#include <QWidget>

class QPlainTextEdit;
class ScheduleList;

// Form2: holds the memo of the list for the whole run; created at start, hidden and shown but
// never destroyed.
class MemoWindow : public QWidget
{
    Q_OBJECT
public:
    MemoWindow(ScheduleList &schedule, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }

private:
    QPlainTextEdit *m_text;
};
