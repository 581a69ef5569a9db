#pragma once

#include "core/timer/TimerSetting.h"

#include <QDialog>

class Clock;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

// Form6, the timer setting dialog: a delay or a clock time is chosen in two lists and 設定 turns
// it into a time prefix. The rules live in TimerSetting; the dialog shows its state after every
// click. Each dialog object is used for one opening only.
class TimerSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TimerSettingDialog(const Clock &clock, QWidget *parent = nullptr);

    // The prefix 設定 accepted; empty when the dialog was left any other way.
    QString prefix() const { return m_prefix; }

private:
    void buildControls();
    // Puts the setting's lists, selections and labels on the controls.
    void showSetting();
    void showSelections();
    void confirm();

    TimerSetting m_setting;
    QString m_prefix;

    QRadioButton *m_delay = nullptr;
    QRadioButton *m_clockTime = nullptr;
    QCheckBox *m_twentyFourHour = nullptr;
    QComboBox *m_hours = nullptr;
    QLabel *m_hourLabel = nullptr;
    QComboBox *m_minutes = nullptr;
    QLabel *m_minuteLabel = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_set = nullptr;
    QStatusBar *m_status = nullptr;
};
