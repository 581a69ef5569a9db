#pragma once

#include <QDate>
#include <QString>

class ProgramFolder;

// A day's list in the program folder, which may exist under either of two names:
// "{Y}年{M}月{D}日.txt" and "{Y}-{M}-{D}.txt". Start-up, tomorrow's save and the list loader all
// look a day up this way.
struct DateNamedList
{
    QDate date;
    QString kanjiName;
    QString dashName;
    QString kanjiPath;
    QString dashPath;
    bool kanjiExists = false;
    bool dashExists = false;

    static QString kanjiForm(const QDate &date);
    static QString dashForm(const QDate &date);

    static DateNamedList find(const ProgramFolder &folder, const QDate &date);

    bool bothExist() const { return kanjiExists && dashExists; }
    bool anyExists() const { return kanjiExists || dashExists; }
    // The day's file when exactly one exists; the kanji form, the one a new list gets, otherwise.
    QString path() const { return dashExists && !kanjiExists ? dashPath : kanjiPath; }
    QString name() const { return dashExists && !kanjiExists ? dashName : kanjiName; }
};
