#include "ListLoading.h"

#include "Form1.h"
#include "ItemInputBox.h"
#include "ListFile.h"

namespace ListLoading {

bool load(Form1 &window, const QString &path, const ListIdentity &identity)
{
    const ListFile::ReadResult read = ListFile::read(window.programFolder().resolve(path));
    if (!read.opened || !read.complete) {
        window.feedback().fileFailure(QStringLiteral("リストを開けませんでした。"), path);
        return false;
    }
    ScheduleList &schedule = window.schedule();
    schedule.load(read.data);
    window.text1()->clear();
    schedule.setIdentity(identity);
    window.setStatus(QStringLiteral("リストを開きました。"));
    return true;
}

} // namespace ListLoading
