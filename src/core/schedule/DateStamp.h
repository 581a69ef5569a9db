#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The date stamp text "{Y}年{M}月{D}日{h}時{m}分{s}秒" and the arithmetic on elapsed texts.
namespace DateStamp {

QString compose(const QDateTime &moment);

// The six numbers in order as a local date and time; nothing when they do not form one.
std::optional<QDateTime> parse(const QString &stamp);

// Whole seconds from the stamp to the moment; an unreadable stamp, or a moment before it (the
// clock was set back), counts as no time at all.
qint64 secondsSince(const QString &stamp, const QDateTime &moment);

// The decimal number a text begins with; a text that does not begin with one counts as 0.
qint64 leadingNumber(const QString &text);

} // namespace DateStamp
