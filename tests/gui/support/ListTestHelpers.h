#pragma once

#include "GuiFixture.h"
#include "TestFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QStringList>

// Small steps the list command tests share.
namespace ListTestHelpers {

using ::setAssistLevel;

inline void fillSchedule(Form1 &window, const QString &active, const QStringList &pending,
                         const QString &memo = {})
{
    ScheduleList &schedule = window.schedule();
    schedule.setActive(active);
    for (const QString &item : pending)
        schedule.addAtEnd(item);
    schedule.setMemo(memo);
}

// Messages with "{dir}" standing for the folder the test's files lie in.
inline QList<MessageRequest> inDir(QList<MessageRequest> requests, const QString &dir)
{
    for (MessageRequest &request : requests)
        request.text.replace(QStringLiteral("{dir}"), dir);
    return requests;
}

inline bool exists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace ListTestHelpers
