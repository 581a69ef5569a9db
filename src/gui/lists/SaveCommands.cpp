/*
 * Binds the five save commands. Each starts with startSaving, which stops on a blank schedule. All
 * but 追加保存 end in write, which asks before overwriting a file another program changed, writes the
 * pieces and remembers the file's fingerprint. Commands that open a box first take a snapshot with
 * its revision, and the others write from the live store. markSaved gets the revision taken before
 * writing. 追加保存 instead merges into an existing file and empties the schedule.
 */
#include "gui/lists/SaveCommands.h"

#include "core/common/AppText.h"
#include "core/lists/AppendMerge.h"
#include "core/lists/DateNamedList.h"
#include "core/lists/FileSystem.h"
#include "core/lists/ListFile.h"
#include "core/lists/TextFile.h"
#include "core/menu/MenuName.h"
#include "core/schedule/CleanItemText.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileDeletion.h"
#include "gui/context/ListFileWatcher.h"
#include "gui/context/MainView.h"
#include "gui/lists/ListFileDialog.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {
const QString saveFailed = QStringLiteral("リストの保存に失敗しました。");
const QString saved = QStringLiteral("リストを保存しました。");
const QString appendFailed = QStringLiteral("リストの追加保存に失敗しました。");
} // namespace

SaveCommands::SaveCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::hozon, [this] { saveUnderChosenName(); });
    context.view().bindCommand(MenuName::uwagakih, [this] { overwriteCurrentList(); });
    context.view().bindCommand(MenuName::shozon, [this] { saveAsYotei(); });
    context.view().bindCommand(MenuName::hozonas, [this] { saveAsTomorrowsList(); });
    context.view().bindCommand(MenuName::tsuikah, [this] { appendToList(); });
}

// A blank schedule only sets "リストは空です。"; otherwise the status is cleared to make room for the
// command's own message.
bool SaveCommands::startSaving()
{
    if (m_context.schedule().isBlank()) {
        m_context.view().setStatus(QStringLiteral("リストは空です。"));
        return false;
    }
    m_context.view().setStatus(QString());
    return true;
}

// The snapshot and the revision are taken together, so the revision later handed to markSaved
// belongs to the content that was written.
SaveCommands::ComposedList SaveCommands::composeList() const
{
    const ScheduleList &schedule = m_context.schedule();
    return {schedule.snapshot(), schedule.revision()};
}

// The pending rows are handed over as a count plus a function that returns the text view of row i.
TextFile::Pieces SaveCommands::piecesOf(const ComposedList &list)
{
    const ItemSpans &rows = list.snapshot.pending.rows;
    return ListFile::composedPieces(
        list.snapshot.active,
        ItemTexts(qsizetype(rows.size()),
                  [&rows](qsizetype row) { return rows[std::size_t(row)].view(); }),
        list.snapshot.memo);
}

// Reads the live store; it is used only where no box opens between the command and the write.
TextFile::Pieces SaveCommands::currentPieces() const
{
    const ScheduleList &schedule = m_context.schedule();
    return ListFile::composedPieces(schedule.active(), ItemTexts(*schedule.pending()),
                                    schedule.memo());
}

void SaveCommands::markSaved(quint64 revision)
{
    m_context.schedule().markSaved(revision);
}

bool SaveCommands::write(const QString &path, const TextFile::Pieces &pieces,
                         const QString &failure)
{
    ListFileWatcher &watcher = m_context.listFileWatcher();
    // A file that another program changed since it was last read or written is overwritten only
    // after Yes; No cancels the save.
    if (watcher.changedElsewhere(path) && !confirmOverwriteOfChanged(path))
        return false;
    const TextFile::Written result = TextFile::write(path, pieces);
    if (!result.ok()) {
        m_context.feedback().fileFailure(failure, result.reason());
        return false;
    }
    // Every save that gets here goes on to name the file as the list's own.
    watcher.remember(path, result.value());
    return true;
}

bool SaveCommands::confirmOverwriteOfChanged(const QString &path)
{
    const QString title = QStringLiteral("上書きの確認");
    // No is the default button, so Enter keeps the file.
    const MessageButton answer = m_context.dialogs().showMessage(
        {title,
         QStringLiteral("「%1」は他のプログラムによって変更されています。上書きしますか？")
             .arg(QFileInfo(path).fileName()),
         MessageIcon::Exclamation, MessageButton::Yes | MessageButton::No, MessageButton::No});
    if (answer == MessageButton::Yes)
        return true;
    m_context.feedback().report({QStringLiteral("保存を取り消しました。"), title, QString(),
                                 MessageIcon::Information, Feedback::BoxFrom::Never});
    return false;
}

void SaveCommands::saveUnderChosenName()
{
    if (!startSaving())
        return;
    // Composed before any dialog opens: an alarm tick while a box is open must not change what
    // is written.
    writeUnderChosenName(composeList());
}

// The dialog comes back until a name is settled. No to the overwrite question reopens it, Yes goes
// on, and any other answer or a cancelled dialog ends without saving.
void SaveCommands::writeUnderChosenName(const ComposedList &list)
{
    ListFileDialog &dialog = m_context.listFileDialog();
    for (;;) {
        dialog.setTitle(QStringLiteral("リストを保存"));
        const QString path = dialog.chooseToSave();
        if (path.isEmpty())
            return;
        if (FileSystem::fileExists(path)) {
            const MessageButton answer = m_context.dialogs().askOverwrite(path);
            if (answer == MessageButton::No)
                continue;
            if (answer != MessageButton::Yes)
                return;
        }
        // A failed write leaves the identity and the saved state unchanged.
        if (!write(path, piecesOf(list), saveFailed))
            return;
        m_context.schedule().setIdentity(ListIdentity::chosenPath(path));
        markSaved(list.revision);
        m_context.view().setStatus(saved);
        return;
    }
}

void SaveCommands::overwriteCurrentList()
{
    if (!startSaving())
        return;
    ScheduleList &schedule = m_context.schedule();
    // A list without a file has no path to overwrite, so this behaves as 保存 with a chosen name.
    if (schedule.identity().isNewList()) {
        writeUnderChosenName(composeList());
        return;
    }
    const QString path = m_context.programFolder().resolve(schedule.currentListPath());
    const QString failed = QStringLiteral("リストの上書き保存に失敗しました。");
    // A file gone from disk is reported rather than created again.
    if (!FileSystem::fileExists(path)) {
        m_context.feedback().report(
            {failed, QStringLiteral("エラー"),
             QStringLiteral(
                 "リストの上書き保存に失敗しました。\r\n"
                 "リストが消去されているか、他のディレクトリへ移動している可能性があります。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return;
    }
    // No box comes between the command and the write: the list goes to the file straight from
    // the store.
    const quint64 revision = schedule.revision();
    // The pieces and the revision are taken before write, which can still open the changed-file
    // box.
    if (!write(path, currentPieces(), failed))
        return;
    markSaved(revision);
    m_context.view().setStatus(QStringLiteral("リストを上書き保存しました。"));
}

void SaveCommands::saveAsYotei()
{
    if (!startSaving())
        return;
    // The yotei file name is resolved against the program folder, and after the write the list
    // takes the yotei identity.
    const QString path = m_context.programFolder().resolve(AppText::yoteiFileName());
    const quint64 revision = m_context.schedule().revision();
    if (!write(path, currentPieces(), saveFailed))
        return;
    m_context.schedule().setIdentity(ListIdentity::yotei());
    markSaved(revision);
    m_context.view().setStatus(saved);
}

void SaveCommands::saveAsTomorrowsList()
{
    if (!startSaving())
        return;
    // Composed before the overwrite question below, so an alarm tick while that question is open
    // cannot change what is written.
    const ComposedList composed = composeList();
    // addDays moves past a month's end, so on the last day of a month, tomorrow is day 1 of the
    // next month.
    const QDate tomorrow = m_context.clock().now().date().addDays(1);
    const DateNamedList list = DateNamedList::find(m_context.programFolder(), tomorrow);

    // Two files for tomorrow stop the save before any question is asked.
    if (list.bothExist()) {
        m_context.feedback().report(
            {QStringLiteral("明日の予定が複数存在しています。"), QStringLiteral("エラー"),
             QStringLiteral("リストの保存に失敗しました。\r\n明日のリストが複数存在しています。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return;
    }
    const QString path = list.path();
    if (list.anyExists()) {
        const bool overwrite = m_context.dialogs().askYesNo(
            QStringLiteral("保存確認"),
            QStringLiteral("明日のリストは既に存在しています。\r\n%1\r\n上書き保存しますか？")
                .arg(path),
            MessageButton::Yes);
        if (!overwrite) {
            m_context.view().setStatus(QStringLiteral("保存をキャンセルしました。"));
            return;
        }
    }
    if (!write(path, piecesOf(composed), saveFailed))
        return;
    // The identity records the path and tomorrow's day of the month, for example 1 when today is
    // the last day of a month.
    m_context.schedule().setIdentity(ListIdentity::dateNamed(path, tomorrow.day()));
    markSaved(composed.revision);
    m_context.view().setStatus(saved);
}

void SaveCommands::appendToList()
{
    if (!startSaving())
        return;
    ListFileDialog &dialog = m_context.listFileDialog();
    dialog.setTitle(QStringLiteral("追加保存"));
    // The save dialog picks a target that must already exist; a new name is refused just below.
    const QString target = dialog.chooseToSave();
    if (target.isEmpty())
        return;
    if (!FileSystem::fileExists(target)) {
        m_context.feedback().report({appendFailed, QStringLiteral("エラー"),
                                     QStringLiteral("リストの追加保存に失敗しました。\r\n"
                                                    "指定された追加先のリストが存在しません。"),
                                     MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return;
    }
    if (!FileSystem::hasTxtExtension(target)) {
        m_context.feedback().report(
            {QStringLiteral("リストはtxt形式のテキストファイルに限ります。"),
             QStringLiteral("エラー"), QString(), MessageIcon::Information,
             Feedback::BoxFrom::High});
        return;
    }
    const FileResult<> merged = mergeInto(target);
    if (!merged.ok()) {
        // Reported once the windows are enabled again, so that the box can be answered.
        m_context.feedback().fileFailure(appendFailed, merged.reason());
        return;
    }
    m_context.view().setStatus(QStringLiteral("リストを追加保存しました。"));

    ScheduleList &schedule = m_context.schedule();
    // A list without a file has no file of its own to offer for deletion.
    if (schedule.identity().isNewList())
        return;
    // Merged into its own file, the list lives on only there: deleting "the current list" would
    // delete what was just saved.
    const QString currentFile = m_context.programFolder().resolve(schedule.currentListPath());
    // Canonical paths compare the files themselves, so two spellings of one path count as the same
    // file. A current file that no longer exists gives an empty path and never matches.
    if (QFileInfo(currentFile).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) {
        schedule.setIdentity(ListIdentity::newList());
        return;
    }
    ListFileDeletion::offerDeletion(
        m_context,
        QStringLiteral("リストを追加保存しました。現在のリストが不要である場合は、削除します。"
                       "\r\n%1\r\nをディスクから消去しますか？消去したリストは元に戻せません。")
            .arg(schedule.currentListPath()));
    // The identity becomes a list without a file whatever the user answered.
    schedule.setIdentity(ListIdentity::newList());
}

// Reads the whole target, writes it back with the schedule merged in, and empties the schedule
// only after that write succeeds.
FileResult<> SaveCommands::mergeInto(const QString &target)
{
    // Nothing may change the schedule or the memo while it is being merged, and both windows come
    // back however the merge ends.
    m_context.view().setInputEnabled(false);
    m_context.memo().setInputEnabled(false);
    // Given back in the reverse order of taking away.
    const auto enableAgain = qScopeGuard([this] {
        m_context.memo().setInputEnabled(true);
        m_context.view().setInputEnabled(true);
    });

    const TextFile::ReadResult read = TextFile::readLines(target);
    // A file that could not be read to its end is not merged, so rewriting it can never lose its
    // unread part.
    if (!read.opened || !read.complete)
        return FileResult<>::failure(
            QStringLiteral("ファイルを読み込めませんでした。\r\n%1").arg(target));

    ScheduleList &schedule = m_context.schedule();
    // The schedule itself stays as it is until the merged file is safely written; a failed write
    // must not cost the user the list. Its items are read in the store as they are written, the
    // former active item first.
    const PendingItemsModel &pending = *schedule.pending();
    // The active item, cleaned by CleanItemText, goes first when its text is not empty. With
    // active text "A" and three pending items there are four entries: index 0 is "A" and index 2
    // is pending row 1. Without one, index i is pending row i.
    const QString active = schedule.hasActiveItem() ? CleanItemText(schedule.active()) : QString();
    const qsizetype first = active.isEmpty() ? 0 : 1;
    const ItemTexts items(pending.size() + first, [&](qsizetype i) {
        return i < first ? QStringView(active) : pending.textView(int(i - first));
    });
    // AppendMerge combines the schedule's items and memo with what readTarget parsed from the
    // file's lines.
    const TextFile::Written written =
        TextFile::write(target, AppendMerge::composedPieces(items, schedule.memo(),
                                                            AppendMerge::readTarget(read.lines)));
    // On a failed write the schedule is untouched, and the reason goes back to appendToList.
    if (!written.ok())
        return FileResult<>::failure(written.reason());

    // Everything it held is in the target file now, and the list goes on as a new one.
    schedule.emptyAsNewList();
    m_context.view().clearInput();
    return FileResult<>::success();
}
