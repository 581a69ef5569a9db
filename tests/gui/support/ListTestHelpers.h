#pragma once

#include "GuiFixture.h"
#include "TextFileCodec.h"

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

// Bytes of a list file as the program writes it.
inline QByteArray cp932(const QString &text)
{
    return TextFileCodec::encode(text).bytes;
}

inline bool exists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace ListTestHelpers
