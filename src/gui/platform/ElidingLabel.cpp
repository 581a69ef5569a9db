#include "gui/platform/ElidingLabel.h"

#include "gui/platform/PlainToolTip.h"

#include <QEvent>

ElidingLabel::ElidingLabel(QWidget *parent) : QLabel(parent)
{
    // The texts quote file names and items: whatever they hold is shown as it is written. Cutting
    // a text short only works on plain text anyway.
    setTextFormat(Qt::PlainText);
    PlainToolTip::install(this);
    // The width is the layout's to give, whatever the text: what the label shows follows from its
    // width, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void ElidingLabel::setWholeText(const QString &text)
{
    m_wholeText = text;
    setToolTip(text);
    // A screen reader hears of a new text once, as from a plain label. Qt tells it of every name
    // set, the same one again included, and of a new shown text only while the label has no
    // name: so an unchanged name is not set again, and the shown text changes while the label
    // still has a name.
    if (!text.isEmpty() && accessibleName() != text)
        setAccessibleName(text);
    showWhatFits();
    if (text.isEmpty() && !accessibleName().isEmpty())
        setAccessibleName(QString());
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showWhatFits();
}

void ElidingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showWhatFits();
}

void ElidingLabel::showWhatFits()
{
    const int room = contentsRect().width() - 2 * margin();
    setText(fontMetrics().elidedText(m_wholeText, Qt::ElideRight, room));
}
