#pragma once

#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

// The alarm time an item carries at the very start of its text: "{H}時{M}分" (written by the
// timer setting dialog) or "{H}:{M}t" (typed by hand), numbers without leading zeros.
namespace TimePrefix {

// Both forms for one minute of the day; they always have the same length.
struct Forms
{
    QString hourMinute;
    QString colon;
    qsizetype length = 0;
};

Forms forTime(int hour, int minute);

// "{H}時{M}分", the form the timer setting dialog writes.
QString hourMinute(int hour, int minute);

// Whether the text begins with one of the two forms.
bool isDue(QStringView text, const Forms &forms);

struct Parsed
{
    QTime time;
    qsizetype length = 0;
};

// The prefix the text begins with, if any. Only the exact written forms count (ASCII digits, no
// leading zeros, hour 0 to 23, minute 0 to 59), so a text is due at a minute exactly when it
// parses to that minute.
std::optional<Parsed> parse(QStringView text);

// Put in front of an announced item; it also stops the item from beginning with a prefix.
inline QString notifiedMark()
{
    return QStringLiteral("(通知済)");
}

} // namespace TimePrefix
