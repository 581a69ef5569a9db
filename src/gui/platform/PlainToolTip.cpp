#include "gui/platform/PlainToolTip.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

void PlainToolTip::install(QWidget *widget)
{
    widget->installEventFilter(new PlainToolTip(widget));
}

bool PlainToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QString text = widget->toolTip();
    // Anything else Qt shows as plain text already.
    if (!Qt::mightBeRichText(text))
        return false;
    // Escaped; pre-wrap keeps runs of spaces, which rich text would fold into one.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
                           QStringLiteral("</p>"),
                       widget, QRect(), widget->toolTipDuration());
    return true;
}
