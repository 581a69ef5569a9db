#include "MemoWindow.h"

#include "ScheduleList.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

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
    : QWidget(parent, Qt::Window), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Form2"));
    m_text->setObjectName(QStringLiteral("Text1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    m_text->setPlainText(toBox(schedule.memo()));
    connect(&schedule, &ScheduleList::memoChanged, this, [this](const QString &memo) {
        if (fromBox(m_text->toPlainText()) != memo)
            m_text->setPlainText(toBox(memo));
    });
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this, &schedule] { schedule.setMemo(fromBox(m_text->toPlainText())); });
}
