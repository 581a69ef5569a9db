#pragma once

#include <QObject>
#include <QString>

class QWidget;

// What every window of the program offers a screen reader beyond Qt's own answers: whole texts in
// the text boxes, the value of each drop-down, and controls named by their captions without the
// mnemonic ("追加", not "追加(T)": the key is the screen reader's to announce, from the caption).
class ScreenReaderSupport : public QObject
{
    Q_OBJECT
public:
    // Once per application, before the first window is shown; later calls find the first.
    static void install();

    // "追加(&T)" → "追加", "&Save" → "Save", "A && B" → "A & B".
    static QString withoutMnemonic(const QString &caption);

    // For a caption changed while its window is shown (the name follows the caption at every
    // show on its own).
    static void nameAfterCaption(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
