#include "gui/lists/ListLoading.h"

#include "core/lists/ListFile.h"
#include "core/storage/MemoryTrim.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileWatcher.h"
#include "gui/context/MainView.h"

namespace ListLoading {

namespace {
// A read that stopped before it brought an item or a memo line counts as a file that could not
// be opened: the schedule the user has is worth more than an empty one.
bool nothingRead(const ListFile::LoadResult &read)
{
    return !read.complete && read.active.isEmpty() && read.pending.spans.empty() &&
           read.memo.isEmpty();
}

} // namespace

bool load(CommandContext &context, const QString &path, const ListIdentity &identity,
          std::optional<ListFile::LoadResult> alreadyRead)
{
    const QString file = context.programFolder().resolve(path);
    ListFile::LoadResult read = alreadyRead ? std::move(*alreadyRead) : ListFile::load(file);
    if (!read.opened || nothingRead(read)) {
        context.feedback().fileFailure(QStringLiteral("リストを開けませんでした。"), path);
        return false;
    }
    ScheduleList &schedule = context.schedule();
    schedule.load(std::move(read.active), std::move(read.pending), std::move(read.memo));
    MemoryTrim::releaseFreed();
    context.view().clearInput();
    if (!read.complete) {
        reportIncomplete(context, path);
        return true;
    }
    context.listFileWatcher().remember(file, read.fingerprint);
    schedule.setIdentity(identity);
    context.view().setStatus(QStringLiteral("リストを開きました。"));
    return true;
}

void reportIncomplete(CommandContext &context, const QString &path)
{
    // What was read is shown, but not as that file: saving it under the file's name would cut
    // the file down to the part that could be read.
    context.schedule().setIdentity(ListIdentity::newList());
    context.feedback().fileFailure(QStringLiteral("リストを最後まで読めませんでした。"), path);
}

} // namespace ListLoading
