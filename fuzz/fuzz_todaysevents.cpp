// The events file reader: any file gives boxes of at most five events, one for each line about
// today, and the file is read like its decoded lines. The first two bytes choose the day.
#include "FuzzCheck.h"

#include "TextFileCodec.h"
#include "TodaysEvents.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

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
