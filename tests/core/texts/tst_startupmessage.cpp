/*
 * Checks the startup messages built from a given time: the greeting, which depends on the hour;
 * the date-and-time line; the hours left in the year; and compose, which picks one of these from
 * an option digit. Every case passes a fixed QDateTime, so nothing depends on the real clock. The
 * expected texts are literal and show numbers without leading zeros.
 */
#include "core/texts/StartupMessage.h"

#include <QTest>
#include <QTimeZone>

using namespace StartupMessage;

// Lets std::optional<QString> serve as a QTest data column in byChoice_data.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
QDateTime at(int y, int mo, int d, int h, int mi)
{
    // No time zone is given, so the value is in local time.
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}
} // namespace

class TestStartupMessage : public QObject
{
    Q_OBJECT

private slots:
    void greeting_data();
    void greeting();
    void dateAndTime();
    void hoursLeft_data();
    void hoursLeft();
    void byChoice_data();
    void byChoice();
};

void TestStartupMessage::greeting_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");

    // 5 January 2026 is a Monday, 31 October 2026 a Saturday.
    QTest::newRow("2:59 still the night")
        << at(2026, 1, 5, 2, 59) << QStringLiteral("こんばんは。日付が5日に変わりました。");
    // Hours 0 to 2 count as the night before and name the day just begun. From 3:00 to 10:59 the
    // greeting names today and its weekday, and from 11:00 to 17:59 it names the time. From 18:00
    // it names tomorrow's day and weekday, which crosses month and year ends and the leap day.
    QTest::newRow("1:15 on the 1st")
        << at(2026, 11, 1, 1, 15) << QStringLiteral("こんばんは。日付が1日に変わりました。");
    QTest::newRow("3:00 morning") << at(2026, 1, 5, 3, 0)
                                  << QStringLiteral("おはようございます。5日/月曜日です。");
    QTest::newRow("10:59 morning")
        << at(2026, 10, 31, 10, 59) << QStringLiteral("おはようございます。31日/土曜日です。");
    QTest::newRow("11:00 without leading zeros")
        << at(2026, 1, 5, 11, 0) << QStringLiteral("こんにちは。11時0分です。");
    QTest::newRow("17:59") << at(2026, 1, 5, 17, 59)
                           << QStringLiteral("こんにちは。17時59分です。");
    QTest::newRow("18:00 names tomorrow")
        << at(2026, 1, 5, 18, 0) << QStringLiteral("こんばんは。明日は6日/火曜日です。");
    QTest::newRow("23:30 on Saturday the 31st")
        << at(2026, 10, 31, 23, 30) << QStringLiteral("こんばんは。明日は1日/日曜日です。");
    QTest::newRow("New Year's Eve")
        << at(2026, 12, 31, 23, 59) << QStringLiteral("こんばんは。明日は1日/金曜日です。");
    QTest::newRow("end of February")
        << at(2027, 2, 28, 20, 0) << QStringLiteral("こんばんは。明日は1日/月曜日です。");
    QTest::newRow("end of February, leap year")
        << at(2028, 2, 28, 20, 0) << QStringLiteral("こんばんは。明日は29日/火曜日です。");
}

void TestStartupMessage::greeting()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    QCOMPARE(StartupMessage::greeting(now), expected);
}

void TestStartupMessage::dateAndTime()
{
    QCOMPARE(StartupMessage::dateAndTime(at(2026, 1, 4, 9, 5)),
             QStringLiteral("現在は1月4日/日曜日9時5分です。"));
    QCOMPARE(StartupMessage::dateAndTime(at(2026, 12, 19, 0, 0)),
             QStringLiteral("現在は12月19日/土曜日0時0分です。"));
}

void TestStartupMessage::hoursLeft_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("expected");

    // Whole hours left are counted down. In the last day's 22:59, 61 minutes remain, giving 1; at
    // 23:00 the count is 0. In the year's first minute the count is 365·24 − 1 = 8759, since the
    // hour already begun does not count, and a leap year gives 366·24 − 1 = 8783. The zoned row
    // has 275 calendar days to New Year, giving 274·24 + 23 = 6599.
    QTest::newRow("last minute of the year") << at(2026, 12, 31, 23, 59) << 0;
    QTest::newRow("start of the last hour") << at(2026, 12, 31, 23, 0) << 0;
    QTest::newRow("end of the hour before") << at(2026, 12, 31, 22, 59) << 1;
    QTest::newRow("10:30 on 31 December") << at(2026, 12, 31, 10, 30) << 13;
    QTest::newRow("first minute, 365-day year") << at(2026, 1, 1, 0, 0) << 8759;
    QTest::newRow("end of the first hour") << at(2026, 1, 1, 0, 59) << 8759;
    QTest::newRow("first hour, leap year") << at(2028, 1, 1, 0, 10) << 8783;
    // The clocks go back once between April and New Year; the count follows the calendar.
    QTest::newRow("across a change of the clocks")
        << QDateTime(QDate(2026, 4, 1), QTime(0, 30), QTimeZone("Europe/Berlin")) << 274 * 24 + 23;
}

void TestStartupMessage::hoursLeft()
{
    QFETCH(QDateTime, now);
    QFETCH(int, expected);
    QCOMPARE(hoursLeftInYear(now), expected);
    // The text form must carry the same count in its sentence.
    QCOMPARE(hoursLeftText(now), QStringLiteral("今年は残り%1時間です。").arg(expected));
}

void TestStartupMessage::byChoice_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<std::optional<QString>>("expected");

    using Text = std::optional<QString>;
    // Digit 1 yields an empty text, which clears the message. A nullopt (digits 5, 0 and 6) means
    // the text already shown stays.
    QTest::newRow("nothing clears") << 1 << Text(QString());
    QTest::newRow("by the hour") << 2 << Text(QStringLiteral("こんにちは。13時7分です。"));
    QTest::newRow("date and time")
        << 3 << Text(QStringLiteral("現在は12月31日/木曜日13時7分です。"));
    QTest::newRow("hours left") << 4 << Text(QStringLiteral("今年は残り10時間です。"));
    QTest::newRow("list step text stays") << 5 << Text();
    QTest::newRow("digit 0: list step text stays") << 0 << Text();
    QTest::newRow("digit 6: list step text stays") << 6 << Text();
}

void TestStartupMessage::byChoice()
{
    QFETCH(int, digit);
    QFETCH(std::optional<QString>, expected);
    // Every row uses 13:07 on the year's last day, a Thursday. That leaves 10 hours 53 minutes,
    // floored to 10.
    const std::optional<QString> text = compose(kindForDigit(digit), at(2026, 12, 31, 13, 7));
    QCOMPARE(text.has_value(), expected.has_value());
    // value_or turns both sides into plain QStrings, with "<stays>" standing for nullopt, so the
    // comparison is between strings.
    QCOMPARE(text.value_or(QStringLiteral("<stays>")),
             expected.value_or(QStringLiteral("<stays>")));
}

QTEST_APPLESS_MAIN(TestStartupMessage)
#include "tst_startupmessage.moc"
