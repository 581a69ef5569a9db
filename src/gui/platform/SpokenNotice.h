#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// What a window tells a screen reader without moving the focus: a status line's new message, the
// item that became the active one, the value a drop-down took. A screen reader speaks a change of
// a text only where the focus is, but it speaks a notification the moment one is shown; so each
// window has one hidden notification object, shown again, under the news as its name, whenever
// there is news. What is said within one pass of the event loop is said at once, in the order of
// its kinds (what happened first, then the item it left active), so that a command that both sets
// a message and changes the active item is heard as one sentence.
class SpokenNotice : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        Status,
        ActiveItem,
        Value
    };

    // The window's own notice, made on first use.
    static SpokenNotice *of(QWidget *widget);

    // A later part of the same kind in the same pass replaces the earlier one.
    void say(const QString &text, Kind kind = Kind::Status);

    // What was last shown to a screen reader.
    QString lastSpoken() const { return m_lastSpoken; }

signals:
    void spoken(const QString &text);

private:
    explicit SpokenNotice(QWidget *window);
    void speak();

    QWidget *m_object = nullptr;
    QString m_parts[3];
    QTimer m_pass;
    QString m_lastSpoken;
};
