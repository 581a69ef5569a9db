/*
 * A fixed-size modal dialog for choosing a delay or a clock time. All state lives in the
 * TimerSetting member: each click or list selection is passed to it, and the controls are then
 * refreshed from it. showSetting rebuilds the mode controls, the labels and both lists, while
 * showSelections only sets the current indexes. Confirming asks the setting for a result. An error
 * is shown in the dialog's status bar and spoken aloud; a success keeps the prefix and accepts.
 */
#include "gui/timer/TimerSettingDialog.h"

#include "core/geometry/Twips.h"
#include "gui/platform/FixedDialogFrame.h"
#include "gui/platform/SpokenNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The two buttons stand this far apart, symmetric about the middle.
constexpr int buttonGapTwips = 60;

// Uses the widget's horizontal logical DPI, which also serves for the vertical spacing below.
int toPixels(const QWidget *widget, double twips)
{
    return Twips::toPixels(twips, widget->logicalDpiX());
}
} // namespace

TimerSettingDialog::TimerSettingDialog(const Clock &clock, QWidget *parent)
    : QDialog(parent), m_setting(clock)
{
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::Shown);
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("ZUMok -タイマー設定-"));
    setModal(true);
    // The controls must exist before showSetting fills them with the setting's labels and entries.
    buildControls();
    showSetting();
    // The size must be known before the dialog is centred, which happens before it is shown.
    ensurePolished();
    // Activating the layout now fixes the size that the caller's centring relies on.
    layout()->activate();

    // clicked fires only on user action, not on the setChecked calls in showSetting, so refreshing
    // the controls never feeds back into the setting.
    connect(m_delay, &QRadioButton::clicked, this, [this] {
        m_setting.chooseDelay();
        showSetting();
    });
    connect(m_clockTime, &QRadioButton::clicked, this, [this] {
        m_setting.chooseClockTime();
        showSetting();
    });
    // The new checked state goes to the setting, which may change the lists, so everything is
    // rebuilt.
    connect(m_twentyFourHour, &QCheckBox::clicked, this, [this](bool on) {
        m_setting.setTwentyFourHour(on);
        showSetting();
    });
    // currentIndexChanged also fires on programmatic changes, so both refresh methods block these
    // signals. After a selection only the indexes are shown again, as the setting holds them.
    connect(m_hours, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_setting.selectHour(index);
        showSelections();
    });
    connect(m_minutes, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_setting.selectMinute(index);
        showSelections();
    });
    connect(m_set, &QPushButton::clicked, this, &TimerSettingDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TimerSettingDialog::buildControls()
{
    m_delay = new QRadioButton(QStringLiteral("～分後で指定(&Z)"), this);
    m_delay->setObjectName(QStringLiteral("Option1"));
    // Only the starting look; showSetting then checks the button for the setting's mode.
    m_delay->setChecked(true);
    m_clockTime = new QRadioButton(QStringLiteral("時刻を細かく指定(&X)"), this);
    m_clockTime->setObjectName(QStringLiteral("Option2"));
    m_twentyFourHour = new QCheckBox(QStringLiteral("24時間表記(&H)"), this);
    m_twentyFourHour->setObjectName(QStringLiteral("Check1"));

    m_hours = new QComboBox(this);
    m_hours->setObjectName(QStringLiteral("Combo1"));
    m_hourLabel = new QLabel(this);
    m_hourLabel->setObjectName(QStringLiteral("Label1"));
    m_minutes = new QComboBox(this);
    m_minutes->setObjectName(QStringLiteral("Combo2"));
    m_minuteLabel = new QLabel(this);
    m_minuteLabel->setObjectName(QStringLiteral("Label2"));
    // Each list is named by the unit beside it, whichever mode shows which unit.
    m_hourLabel->setBuddy(m_hours);
    m_minuteLabel->setBuddy(m_minutes);
    // Wide enough for the longest entry of any mode, so that switching modes never resizes them,
    // and the labels for their longer caption.
    for (QComboBox *list : {m_hours, m_minutes})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_hours->setMinimumContentsLength(QStringLiteral("----------").size());
    m_minutes->setMinimumContentsLength(2);
    m_hourLabel->setMinimumWidth(
        m_hourLabel->fontMetrics().horizontalAdvance(QStringLiteral("時間")));
    m_minuteLabel->setMinimumWidth(
        m_minuteLabel->fontMetrics().horizontalAdvance(QStringLiteral("分後")));

    m_cancel = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    m_set = new QPushButton(QStringLiteral("設定(&O)"), this);
    m_set->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, neither button becomes the default, so Enter in a list does not press
    // one implicitly.
    for (QPushButton *button : {m_cancel, m_set})
        button->setAutoDefault(false);

    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    // No size grip, since the dialog's size is fixed.
    m_status->setSizeGripEnabled(false);

    auto *options = new QVBoxLayout;
    options->addWidget(m_delay);
    options->addWidget(m_clockTime);
    auto *indented = new QHBoxLayout;
    // The indent equals a radio indicator plus its label spacing, so the check box lines up under
    // the radio buttons' text.
    indented->addSpacing(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                         style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
    indented->addWidget(m_twentyFourHour);
    options->addLayout(indented);

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_hours);
    lists->addWidget(m_hourLabel);
    // A 240-twip gap separates the hour pair from the minute pair; the stretch after them keeps
    // both pairs to the left.
    lists->addSpacing(toPixels(this, 240));
    lists->addWidget(m_minutes);
    lists->addWidget(m_minuteLabel);
    lists->addStretch();

    // Both buttons equally wide, the gap centred under the lists.
    const int buttonWidth = qMax(m_cancel->sizeHint().width(), m_set->sizeHint().width());
    m_cancel->setFixedWidth(buttonWidth);
    m_set->setFixedWidth(buttonWidth);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addSpacing(toPixels(this, buttonGapTwips));
    buttons->addWidget(m_set);
    buttons->addStretch();

    auto *content = new QVBoxLayout;
    content->addLayout(options);
    content->addLayout(lists);
    // 60 twips between the lists and the buttons.
    content->addSpacing(toPixels(this, 60));
    content->addLayout(buttons);

    auto *root = new QVBoxLayout(this);
    // The root has no margins or spacing, so the status bar runs edge to edge; only the content
    // gets the style's margin on all four sides.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    content->setContentsMargins(margin, margin, margin, margin);
    root->addLayout(content);
    root->addWidget(m_status);
    // A fixed border: the dialog keeps the size its controls need.
    root->setSizeConstraint(QLayout::SetFixedSize);
}

void TimerSettingDialog::showSetting()
{
    // Without the blockers, clear (which leaves index -1), addItems and setCurrentIndex would emit
    // currentIndexChanged and pass transient indexes back into the setting.
    const QSignalBlocker hoursBlocked(m_hours);
    const QSignalBlocker minutesBlocked(m_minutes);
    m_delay->setChecked(m_setting.mode() == TimerSetting::Mode::Delay);
    m_clockTime->setChecked(m_setting.mode() == TimerSetting::Mode::ClockTime);
    // Whether 24-hour display can be switched is the setting's decision, as is its checked state.
    m_twentyFourHour->setEnabled(m_setting.twentyFourHourEnabled());
    m_twentyFourHour->setChecked(m_setting.twentyFourHour());
    m_hourLabel->setText(m_setting.hourLabel());
    m_minuteLabel->setText(m_setting.minuteLabel());
    // Both lists are refilled every time, since their entries depend on the mode and the 24-hour
    // flag.
    m_hours->clear();
    m_hours->addItems(m_setting.hourEntries());
    m_minutes->clear();
    m_minutes->addItems(m_setting.minuteEntries());
    showSelections();
}

void TimerSettingDialog::showSelections()
{
    // showSelections also runs from inside the index handlers, where setCurrentIndex would
    // otherwise re-enter them.
    const QSignalBlocker hoursBlocked(m_hours);
    const QSignalBlocker minutesBlocked(m_minutes);
    m_hours->setCurrentIndex(m_setting.hourIndex());
    m_minutes->setCurrentIndex(m_setting.minuteIndex());
}

void TimerSettingDialog::confirm()
{
    const TimerSetting::Result result = m_setting.confirm();
    // On failure the dialog stays open with the error text, and the prefix is not kept.
    if (!result.ok()) {
        m_status->showMessage(result.error);
        // The error is spoken as well as shown in the status bar.
        SpokenNotice::of(this)->say(result.error);
        return;
    }
    // The prefix is stored before accept, so it is there to be read once exec returns Accepted.
    m_prefix = result.prefix;
    accept();
}
