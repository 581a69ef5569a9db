/*
 * Builds and reads the alarm-time prefixes. forTime makes both written forms of one minute, which
 * isDue compares against the start of a text. parse reads whichever form a text begins with into a
 * QTime and the number of units it took. Both sides keep the same rules: digits without leading
 * zeros, and a terminator after the minute. So a form never matches the start of a longer number.
 */
#include "core/timer/TimePrefix.h"

namespace TimePrefix {

namespace {

// Reads a decimal number without leading zeros at pos; nothing when there is none, when it
// has a leading zero or when it exceeds max.
std::optional<int> readNumber(QStringView text, qsizetype &pos, int max)
{
    const qsizetype start = pos;
    int value = 0;
    // At most two digits are read, so "123時" stops after "12" and then fails the separator check;
    // the returned length counts the terminator, so "12時30分" gives 12:30 and length 6.
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9' && pos - start < 2) {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
    }
    const qsizetype digits = pos - start;
    if (digits == 0 || (digits > 1 && text[start] == u'0') || value > max)
        return std::nullopt;
    return value;
}

} // namespace

QString hourMinute(int hour, int minute)
{
    return QString::number(hour) + u'時' + QString::number(minute) + u'分';
}

Forms forTime(int hour, int minute)
{
    Forms forms;
    forms.hourMinute = hourMinute(hour, minute);
    forms.colon = QString::number(hour) + u':' + QString::number(minute) + u't';
    forms.length = forms.hourMinute.size();
    return forms;
}

bool isDue(QStringView text, const Forms &forms)
{
    return text.startsWith(forms.hourMinute) || text.startsWith(forms.colon);
}

std::optional<Parsed> parse(QStringView text)
{
    qsizetype pos = 0;
    const auto hour = readNumber(text, pos, 23);
    if (!hour || pos >= text.size())
        return std::nullopt;
    const QChar separator = text[pos++];
    if (separator != u'時' && separator != u':')
        return std::nullopt;
    const auto minute = readNumber(text, pos, 59);
    if (!minute || pos >= text.size())
        return std::nullopt;
    const QChar end = separator == u'時' ? QChar(u'分') : QChar(u't');
    if (text[pos++] != end)
        return std::nullopt;
    return Parsed{QTime(*hour, *minute), pos};
}

} // namespace TimePrefix
