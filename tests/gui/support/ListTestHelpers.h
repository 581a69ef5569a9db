#pragma once

#include "GuiFixture.h"
#include "TestFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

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

// A list file the system would not delete, after the user said Yes to deleting it: told like any
// other failed file operation, in the status message and, where the assist level shows boxes,
// in error boxes after the question that name the file and the system's reason. The file stays.
inline void verifyDeletionRefused(const GuiFixture &fx, const QString &path, int errorBoxes)
{
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    QCOMPARE(fx.window->status(), failed);
    QCOMPARE(fx.dialogs.messages.size(), 1 + errorBoxes);
    for (const MessageRequest &error : fx.dialogs.messages.mid(1)) {
        QCOMPARE(error.title, QStringLiteral("エラー"));
        QCOMPARE(error.icon, MessageIcon::Critical);
        const QString head = failed + "\r\n" + path + "\r\n";
        QVERIFY2(error.text.startsWith(head) && error.text.size() > head.size(),
                 qPrintable(error.text));
    }
    QVERIFY(exists(path));
}

} // namespace ListTestHelpers
