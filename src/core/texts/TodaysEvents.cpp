#include "core/texts/TodaysEvents.h"

#include "core/lists/TextFile.h"
#include "core/schedule/CleanItemText.h"

#include <QFileInfo>

namespace TodaysEvents {

QStringList dateForms(const QDate &today)
{
    const QString y = QString::number(today.year());
    const QString m = QString::number(today.month());
    const QString d = QString::number(today.day());
    const QString tab = QStringLiteral("\t");
    return {
        y + u'/' + m + u'/' + d + tab, m + u'/' + d + tab, y + u'年' + m + u'月' + d + u'日' + tab,
        m + u'月' + d + u'日' + tab,   d + u'日' + tab,    d + tab,
    };
}

QString eventOf(const QString &line, const QStringList &forms)
{
    for (const QString &form : forms) {
        if (line.startsWith(form)) {
            // Never null, so that an event without text still counts.
            QString text = CleanItemText(line.mid(form.size()));
            return text.isNull() ? QStringLiteral("") : text;
        }
    }
    return {};
}

QStringList boxes(const QStringList &lines, const QDate &today)
{
    const QStringList forms = dateForms(today);
    const QString heading = QStringLiteral("【%1年%2月%3日】今日は何の日？\r\n")
                                .arg(today.year())
                                .arg(today.month())
                                .arg(today.day());
    QStringList result;
    QString collected;
    int count = 0;
    for (const QString &line : lines) {
        const QString event = eventOf(line, forms);
        if (event.isNull())
            continue;
        collected += event + QStringLiteral("\r\n");
        if (++count % eventsPerBox == 0) {
            result.append(heading + collected);
            collected.clear();
        }
    }
    // A last event with empty text still leaves its line ending here, so the rest is never lost.
    if (!collected.isEmpty())
        result.append(heading + collected);
    return result;
}

QStringList readBoxes(const QString &path, const QDate &today)
{
    // A pipe or device of that name would block start-up or never end; only a file is read.
    if (!QFileInfo(path).isFile())
        return {};
    // Never written by the program, the file cannot have its lists' shape on purpose.
    const TextFile::ReadResult read = TextFile::readLines(path, TextFileCodec::Rule::Plain);
    if (!read.opened || !read.complete)
        return {};
    return boxes(read.lines, today);
}

} // namespace TodaysEvents
