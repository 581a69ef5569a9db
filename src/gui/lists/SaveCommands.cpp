#include "SaveCommands.h"

#include "AppText.h"
#include "AppendMerge.h"
#include "CleanItemText.h"
#include "FailureReport.h"
#include "FileSystem.h"
#include "Form1.h"
#include "ItemInputBox.h"
#include "ListFile.h"
#include "ListFileDeletion.h"
#include "ListNames.h"
#include "MemoWindow.h"
#include "TextFile.h"

#include <QScopeGuard>

namespace {
const QString saveFailed = QStringLiteral("リストの保存に失敗しました。");
const QString saved = QStringLiteral("リストを保存しました。");
const QString appendFailed = QStringLiteral("リストの追加保存に失敗しました。");
} // namespace

void SaveCommands::install(Form1 &window)
{
    Form1 *w = &window;
    window.bindCommand(QStringLiteral("hozon"), [w] { SaveCommands(*w).hozon(); });
    window.bindCommand(QStringLiteral("uwagakih"), [w] { SaveCommands(*w).uwagakih(); });
    window.bindCommand(QStringLiteral("shozon"), [w] { SaveCommands(*w).shozon(); });
    window.bindCommand(QStringLiteral("hozonas"), [w] { SaveCommands(*w).hozonas(); });
    window.bindCommand(QStringLiteral("tsuikah"), [w] { SaveCommands(*w).tsuikah(); });
    window.bindCommand(QStringLiteral("hensyufile"), [w] { SaveCommands(*w).hensyufile(); });
}

bool SaveCommands::startSaving()
{
    if (m_window.schedule().isBlank()) {
        m_window.setStatus(QStringLiteral("リストは空です。"));
        return false;
    }
    m_window.setStatus(QString());
    return true;
}

QString SaveCommands::composeList() const
{
    const ScheduleList &schedule = m_window.schedule();
    return ListFile::compose(schedule.active(), schedule.pending()->texts(), schedule.memo());
}

bool SaveCommands::write(const QString &path, const QString &text, const QString &failure)
{
    const TextFile::WriteResult result = TextFile::write(path, text);
    if (!result.ok)
        FailureReport::show(m_window, failure, result.error);
    return result.ok;
}

void SaveCommands::hozon()
{
    if (!startSaving())
        return;
    // Composed before any dialog opens: an alarm tick while a box is open must not change what
    // is written.
    saveUnderChosenName(composeList());
}

void SaveCommands::saveUnderChosenName(const QString &text)
{
    ListFileDialog &dialog = m_window.listFileDialog();
    for (;;) {
        dialog.setTitle(QStringLiteral("リストを保存"));
        const QString path = dialog.chooseToSave();
        if (path.isEmpty())
            return;
        if (FileSystem::fileExists(path)) {
            const MessageButton answer = m_window.dialogs().showMessage(
                {QStringLiteral("上書き確認"),
                 QStringLiteral("既に存在する名前です。\r\n%1\r\n上書きしますか？").arg(path),
                 MessageIcon::Question,
                 MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
                 MessageButton::No});
            if (answer == MessageButton::No)
                continue;
            if (answer != MessageButton::Yes)
                return;
        }
        if (!write(path, text, saveFailed))
            return;
        m_window.schedule().setIdentity(ListIdentity::chosenPath(path));
        m_window.setStatus(saved);
        return;
    }
}

void SaveCommands::uwagakih()
{
    if (!startSaving())
        return;
    const QString text = composeList();
    ScheduleList &schedule = m_window.schedule();
    if (schedule.listTitle() == AppText::newList()) {
        saveUnderChosenName(text);
        return;
    }
    const QString path = m_window.programFolder().resolve(schedule.currentListPath());
    const QString failed = QStringLiteral("リストの上書き保存に失敗しました。");
    if (!FileSystem::fileExists(path)) {
        m_window.setStatus(failed);
        if (m_window.assistLevel() != AssistLevel::Low)
            m_window.dialogs().inform(
                QStringLiteral("エラー"),
                QStringLiteral(
                    "リストの上書き保存に失敗しました。\r\n"
                    "リストが消去されているか、他のディレクトリへ移動している可能性があります。"),
                MessageIcon::Critical);
        return;
    }
    if (write(path, text, failed))
        m_window.setStatus(QStringLiteral("リストを上書き保存しました。"));
}

void SaveCommands::shozon()
{
    if (!startSaving())
        return;
    const QString path = m_window.programFolder().resolve(AppText::yoteiFileName());
    if (!write(path, composeList(), saveFailed))
        return;
    m_window.schedule().setIdentity(ListIdentity::yotei());
    m_window.setStatus(saved);
}

void SaveCommands::hozonas()
{
    if (!startSaving())
        return;
    const QString text = composeList();
    const QDate tomorrow = m_window.clock().now().date().addDays(1);
    const ProgramFolder &folder = m_window.programFolder();
    const QString kanji = folder.resolve(ListNames::kanjiForm(tomorrow));
    const QString dash = folder.resolve(ListNames::dashForm(tomorrow));
    const bool kanjiExists = FileSystem::fileExists(kanji);
    const bool dashExists = FileSystem::fileExists(dash);

    if (kanjiExists && dashExists) {
        if (m_window.assistLevel() != AssistLevel::Low)
            m_window.dialogs().inform(
                QStringLiteral("エラー"),
                QStringLiteral(
                    "リストの保存に失敗しました。\r\n明日のリストが複数存在しています。"),
                MessageIcon::Critical);
        m_window.setStatus(QStringLiteral("明日の予定が複数存在しています。"));
        return;
    }
    const QString path = dashExists ? dash : kanji;
    if (kanjiExists || dashExists) {
        const bool overwrite = m_window.dialogs().askYesNo(
            QStringLiteral("保存確認"),
            QStringLiteral("明日のリストは既に存在しています。\r\n%1\r\n上書き保存しますか？")
                .arg(path),
            MessageButton::Yes);
        if (!overwrite) {
            m_window.setStatus(QStringLiteral("保存をキャンセルしました。"));
            return;
        }
    }
    if (!write(path, text, saveFailed))
        return;
    m_window.schedule().setIdentity(ListIdentity::dateNamed(path, tomorrow.day()));
    m_window.setStatus(saved);
}

void SaveCommands::tsuikah()
{
    if (!startSaving())
        return;
    ListFileDialog &dialog = m_window.listFileDialog();
    dialog.setTitle(QStringLiteral("追加保存"));
    const QString target = dialog.chooseToSave();
    if (target.isEmpty())
        return;
    if (!FileSystem::fileExists(target)) {
        m_window.setStatus(appendFailed);
        if (m_window.assistLevel() != AssistLevel::Low)
            m_window.dialogs().inform(QStringLiteral("エラー"),
                                      QStringLiteral("リストの追加保存に失敗しました。\r\n"
                                                     "指定された追加先のリストが存在しません。"),
                                      MessageIcon::Critical);
        return;
    }
    if (!FileSystem::hasTxtExtension(target)) {
        const QString onlyTxt = QStringLiteral("リストはtxt形式のテキストファイルに限ります。");
        m_window.setStatus(onlyTxt);
        if (m_window.assistLevel() == AssistLevel::High)
            m_window.dialogs().inform(QStringLiteral("エラー"), onlyTxt);
        return;
    }
    QString reason;
    if (!mergeInto(target, reason)) {
        // Reported once the windows are enabled again, so that the box can be answered.
        FailureReport::show(m_window, appendFailed, reason);
        return;
    }
    m_window.setStatus(QStringLiteral("リストを追加保存しました。"));

    ScheduleList &schedule = m_window.schedule();
    if (schedule.identity().isNewList())
        return;
    ListFileDeletion::offerDeletion(
        m_window,
        QStringLiteral("リストを追加保存しました。現在のリストが不要である場合は、削除します。"
                       "\r\n%1\r\nをディスクから消去しますか？消去したリストは元に戻せません。")
            .arg(schedule.currentListPath()));
    schedule.setIdentity(ListIdentity::newList());
}

bool SaveCommands::mergeInto(const QString &target, QString &failureReason)
{
    // Nothing may change the schedule or the memo while it is being merged, and both windows come
    // back however the merge ends.
    MemoWindow *memoWindow = m_window.memoWindow();
    m_window.setEnabled(false);
    memoWindow->setEnabled(false);
    const auto enableAgain = qScopeGuard([&] {
        memoWindow->setEnabled(true);
        m_window.setEnabled(true);
    });

    const TextFile::ReadResult read = TextFile::readLines(target);
    if (!read.opened || !read.complete) {
        failureReason = QStringLiteral("ファイルを読み込めませんでした。\r\n%1").arg(target);
        return false;
    }

    ScheduleList &schedule = m_window.schedule();
    // The schedule itself stays as it is until the merged file is safely written; a failed write
    // must not cost the user the list.
    QStringList items = schedule.pending()->texts();
    if (schedule.hasActiveItem())
        items.prepend(CleanItemText(schedule.active()));
    const QString text =
        AppendMerge::compose(items, schedule.memo(), AppendMerge::readTarget(read.lines));
    const TextFile::WriteResult written = TextFile::write(target, text);
    if (!written.ok) {
        failureReason = written.error;
        return false;
    }

    schedule.clearAll();
    schedule.setMemo(QString());
    m_window.text1()->clear();
    return true;
}

void SaveCommands::hensyufile()
{
    m_window.setStatus(QStringLiteral("リスト名表示中"));
    m_window.dialogs().inform(
        QStringLiteral("リスト名"),
        QStringLiteral("現在、%1を編集中").arg(m_window.schedule().listTitle()));
    m_window.setStatus(QString());
}
