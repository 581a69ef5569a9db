#include "gui/tools/MemoWindow.h"

#include "core/schedule/ScheduleList.h"
#include "gui/platform/AccessibleRole.h"
#include "gui/platform/TopLayer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace {
// The box works with LF; the schedule and the list files with CR LF.
QString toBox(const QString &memo)
{
    QString text = memo;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
QString fromBox(const QString &text)
{
    QString memo = text;
    return memo.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
} // namespace

MemoWindow::MemoWindow(ScheduleList &schedule, QWidget *parent)
    // A dialog-type window belongs to the main window: it has no task bar button of its own and
    // never keeps the program running once the main window has closed.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_text(new QPlainTextEdit(this)), m_statusBar(new QStatusBar(this)),
      m_hint(new QLabel(m_statusBar)), m_schedule(schedule)
{
    setObjectName(QStringLiteral("Form2"));
    // A window of its own to a screen reader, not the unnamed filler a plain widget is.
    AccessibleRole::set(this, QAccessible::Window);
    setWindowTitle(QStringLiteral("ZUMok -メモエディタ-"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(QStringLiteral("メモ"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_hint->setObjectName(QStringLiteral("StatusBar1Panel"));
    m_hint->setText(
        QStringLiteral("メモは、リストと共に保存されます。エディタを閉じても内容は保たれます。"));
    // The hint takes a second line rather than being cut off in a narrow window.
    m_hint->setWordWrap(true);
    m_statusBar->addWidget(m_hint, 1);
    m_text->move(0, 0);
    layoutControls();

    m_text->setPlainText(toBox(schedule.memo()));
    connect(&schedule, &ScheduleList::memoChanged, this, [this](const QString &memo) {
        if (fromBox(m_text->toPlainText()) != memo)
            m_text->setPlainText(toBox(memo));
    });
    // One session of typing, from the first key until the box is left, is one undo step.
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this, &schedule] { schedule.typeMemo(fromBox(m_text->toPlainText())); });
    m_text->installEventFilter(this);
}

bool MemoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::FocusOut)
        m_schedule.endMemoTyping();
    return QWidget::eventFilter(watched, event);
}

void MemoWindow::hideEvent(QHideEvent *event)
{
    m_schedule.endMemoTyping();
    QWidget::hideEvent(event);
}

void MemoWindow::closeEvent(QCloseEvent *event)
{
    // Only the user's close box hides the window; the program closing it at shutdown ends it.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
    emit hiddenByCloseBox();
}

void MemoWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void MemoWindow::layoutControls()
{
    const int barHeight =
        qMax(m_statusBar->sizeHint().height(), m_statusBar->heightForWidth(width()));
    m_statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
    const int textHeight = height() - barHeight;
    // A window shorter than the status bar keeps the box's last height rather than a negative one.
    m_text->resize(width(), textHeight >= 0 ? textHeight : m_text->height());
}

void MemoWindow::place(QSize size)
{
    resize(size);
    TopLayer::centerOnScreen(this);
}

bool MemoWindow::isShown() const
{
    return isVisible();
}

void MemoWindow::showEditor()
{
    show();
}

void MemoWindow::hideEditor()
{
    hide();
}

void MemoWindow::bringToFront(bool keepOnTop)
{
    TopLayer::setAlwaysOnTop(this, true);
    if (!keepOnTop)
        TopLayer::setAlwaysOnTop(this, false);
    raise();
    activateWindow();
}

void MemoWindow::setAlwaysOnTop(bool on)
{
    TopLayer::setAlwaysOnTop(this, on);
}

void MemoWindow::onClosedByUser(std::function<void()> closed)
{
    connect(this, &MemoWindow::hiddenByCloseBox, this, std::move(closed));
}

void MemoWindow::setInputEnabled(bool enabled)
{
    setEnabled(enabled);
}
