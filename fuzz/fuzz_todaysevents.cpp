// The events file reader: any file gives boxes of at most five events, one for each line about
// today, and the file is read like its decoded lines. The boxes must say word for word what a
// plain reading of the lines gives. The first two bytes choose the day.
#include "FuzzCheck.h"

#include "core/lists/TextFileCodec.h"
#include "core/texts/TodaysEvents.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The event text: tabs out, then the spaces around it, the ideographic space among them.
QString cleaned(QString text)
{
    text.remove(QLatin1Char('\t'));
    const auto isSpace = [](QChar c) { return c == u' ' || c == QChar(0x3000); };
    while (!text.isEmpty() && isSpace(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

// Each line tried against today's six beginnings in their order, the first that fits deciding;
// every fifth event closes a box, and what is left at the end makes the last one.
QStringList plainReading(const QStringList &lines, const QDate &today)
{
    const QString y = QString::number(today.year());
    const QString m = QString::number(today.month());
    const QString d = QString::number(today.day());
    const QStringList beginnings = {
        y + "/" + m + "/" + d + "\t", m + "/" + d + "\t", y + "年" + m + "月" + d + "日\t",
        m + "月" + d + "日\t",        d + "日\t",         d + "\t",
    };
    const QString heading = "【" + y + "年" + m + "月" + d + "日】今日は何の日？\r\n";
    QStringList boxes;
    QString collected;
    int count = 0;
    for (const QString &line : lines) {
        for (const QString &beginning : beginnings) {
            if (line.left(beginning.size()) != beginning)
                continue;
            collected += cleaned(line.mid(beginning.size())) + "\r\n";
            if (++count % 5 == 0) {
                boxes.append(heading + collected);
                collected.clear();
            }
            break;
        }
    }
    if (!collected.isEmpty())
        boxes.append(heading + collected);
    return boxes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Days of the years 1999 to 2030, leap days included.
    const QDate today = QDate(1999, 1, 1).addDays((data[0] | (data[1] << 8)) % 11700);
    const QByteArray content = FuzzCheck::bytes(data + 2, size - 2);
    const QStringList lines = TextFileCodec::decodeLines(content);
    const QStringList forms = TodaysEvents::dateForms(today);
    FUZZ_CHECK(forms.size() == 6);

    qsizetype events = 0;
    for (const QString &line : lines) {
        if (!TodaysEvents::eventOf(line, forms).isNull())
            ++events;
    }
    const QStringList boxes = TodaysEvents::boxes(lines, today);
    FUZZ_CHECK(boxes.size() ==
               (events + TodaysEvents::eventsPerBox - 1) / TodaysEvents::eventsPerBox);
    const QString head = QStringLiteral("【%1年%2月%3日】今日は何の日？\r\n")
                             .arg(today.year())
                             .arg(today.month())
                             .arg(today.day());
    for (const QString &box : boxes) {
        FUZZ_CHECK(box.startsWith(head));
        FUZZ_CHECK(box.endsWith(QStringLiteral("\r\n")));
    }

    const QStringList expected = plainReading(lines, today);
    if (boxes != expected) {
        for (const QString &box : boxes)
            FuzzCheck::dump("box", box);
        for (const QString &box : expected)
            FuzzCheck::dump("expected", box);
    }
    FUZZ_CHECK(boxes == expected);

    static QTemporaryDir folder;
    const QString path = folder.filePath(TodaysEvents::fileName());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(content);
    }
    FUZZ_CHECK(TodaysEvents::readBoxes(path, today) == boxes);
    return 0;
}
