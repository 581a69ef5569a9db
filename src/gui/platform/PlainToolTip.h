#pragma once

#include <QObject>

class QWidget;

// Shows a widget's tooltip as the plain text it is. Qt takes a tooltip that begins like markup
// for rich text, so a file name or an item such as "<b>会議</b>.txt" would show as a bold 会議.
class PlainToolTip : public QObject
{
    Q_OBJECT
public:
    // For as long as the widget lives.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
