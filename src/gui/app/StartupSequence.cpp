#include "gui/app/StartupSequence.h"

#include "core/lists/DateNamedList.h"
#include "core/lists/ListPreload.h"
#include "core/lists/StartupList.h"
#include "core/lists/StateFolder.h"
#include "core/recovery/RecoveryFile.h"
#include "core/recovery/RecoverySlot.h"
#include "core/recovery/RecoveryWriter.h"
#include "core/settings/CommandLine.h"
#include "core/storage/MemoryTrim.h"
#include "core/texts/StartupMessage.h"
#include "core/tools/ItemCount.h"
#include "gui/appearance/WindowAppearance.h"
#include "gui/context/ListFileWatcher.h"
#include "gui/lists/ListLoading.h"
#include "gui/main/Form1.h"
#include "gui/texts/StartupTexts.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// Which list it was and when it was last changed (its recovery file is written at most two
// seconds after every change), so that the user can tell whether it is worth having back: one he
// has since made again, say, or which of several copies that died at once it is.
QString recoveryQuestion(const ScheduleSnapshot &restored, const QDateTime &lastChange)
{
    const QDate day = lastChange.date();
    const QTime time = lastChange.time();
    const QString when = QStringLiteral("%1年%2月%3日 %4時%5分")
                             .arg(day.year())
                             .arg(day.month())
                             .arg(day.day())
                             .arg(time.hour())
                             .arg(time.minute());
    // In one pass: a "%2" in the list's path stays as it is.
    return QStringLiteral(
               "前回は保存されずに終了しました。保存されていなかったリストを復元しますか？"
               "\r\n\r\nリスト：%1\r\n最終変更：%2\r\n予定の数：%3")
        .arg(restored.identity.path, when, ItemCount::text(ItemCount::count(restored)));
}

} // namespace

bool StartupSequence::run()
{
    // The options take their stored values here; the steps below act on them in turn.
    m_stored = m_window.context().settingsStore().read(m_window.options(), m_window.pixelRatio());
    sizeMemoWindow();
    m_window.layoutButtons(CommandLine::mentionsWideMode(m_window.context().commandLine()) ? 5 : 4);
    placeWindow();
    readSettings();
    m_window.context().memo().setAlwaysOnTop(m_window.options().alwaysOnTop());
    m_window.setAlwaysOnTop(m_window.options().alwaysOnTop());
    if (m_window.options().timerOn())
        m_window.startAlarmCheck();
    else
        m_window.stopAlarmCheck();
    applyOptionString();
    openTodaysList();
    showStartupMessage();
    switch (readCommandLine()) {
    case CommandLineOutcome::Quit:
        return false;
    case CommandLineOutcome::Stay:
        // The user declined to exit after the command line was refused: the window opens, but
        // the rest of the start-up does not run.
        m_window.show();
        return finishOpening();
    case CommandLineOutcome::Continue:
        break;
    }
    applyFeatureSwitches();
    // The first control of the tab order takes the focus, as the window opens.
    m_window.focusActive();
    m_window.show();
    if (!finishOpening())
        return false;
    announceTodaysEvents();
    m_window.schedule().resetAllElapsed();
    // Last, so that the list left unsaved replaces today's with the elapsed values it had, and
    // its question comes over the window once the start-up's own boxes are done.
    tellNotices(m_notices);
    offerRecovery();
    // Once more with the window's final width (a wide layout widens it) and, where the window
    // manager has framed it by now, with its real frame.
    m_window.keepOnScreen();
    // What the start-up built and dropped on the way (a long list's reading above all, and the
    // first painting of the window) is given back rather than kept resident for the whole run.
    MemoryTrim::releaseFreed();
    QTimer::singleShot(0, &m_window, [] { MemoryTrim::releaseFreed(); });
    return true;
}

void StartupSequence::sizeMemoWindow()
{
    m_window.context().memo().place(
        QSize(m_window.twipsToPixels(6255), m_window.twipsToPixels(4200)));
}

void StartupSequence::placeWindow()
{
    const StoredSettings &stored = m_stored;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QSize size = m_window.frameGeometry().size();
    const int x = stored.left ? m_window.twipsToPixels(*stored.left)
                              : area.x() + (area.width() - size.width()) / 2;
    const int y = stored.top ? m_window.twipsToPixels(*stored.top)
                             : area.y() + (area.height() - size.height()) / 2;
    m_window.move(x, y);
    // Before any box of the start-up is shown: a window left off the screen meanwhile would be
    // pulled back by the window manager to a sliver at the edge, which looks reachable.
    m_window.keepOnScreen();
}

void StartupSequence::readSettings()
{
    m_window.refreshMenuState();
}

void StartupSequence::applyOptionString()
{
    WindowAppearance::applyColorScheme(m_window.context());
    m_window.schedule().setCountingMethod(m_window.options().countingMethod());
}

void StartupSequence::openTodaysList()
{
    ScheduleList &schedule = m_window.schedule();
    const QDate today = m_window.context().clock().now().date();
    const ProgramFolder &folder = m_window.context().programFolder();
    const StartupList found = StartupList::find(folder, today);
    const DateNamedList &todays = found.todays;
    const ListIdentity identity =
        found.isYotei ? ListIdentity::yotei()
                      : ListIdentity::dateNamedAtStartup(todays.name(), today.day());
    if (!todays.bothExist() && !found.path.isEmpty() && showFirstLines(found.path, identity))
        return;
    // What was read ahead, if it is the file opened here; a reading of any other goes now.
    std::optional<ListFile::LoadResult> read;
    if (m_preload)
        read = m_preload->take(found.path);

    if (todays.bothExist()) {
        m_window.context().feedback().report(
            {QStringLiteral("今日の予定が複数存在しています。"), QStringLiteral("エラー"),
             QStringLiteral("今日の予定が複数存在します。\r\nどちらも開かずに起動します。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        // Neither file is opened; the run goes on as a list without file.
        schedule.setIdentity(ListIdentity::newList());
        return;
    }
    if (!found.path.isEmpty()) {
        openAtStartup(found.path, identity, std::move(read));
        return;
    }
    schedule.setIdentity(ListIdentity::newList());
    if (m_window.options().startupMessage() == StartupMessage::Kind::ListStep)
        m_window.setStatus(QStringLiteral("自動的に開くリストはありません。"));
}

bool StartupSequence::showFirstLines(const QString &path, const ListIdentity &identity)
{
    if (!m_preload || !m_preload->isReadingLong(path))
        return false;
    ListFile::LoadResult head =
        ListFile::loadHead(m_window.context().programFolder().resolve(path), firstLinesBytes);
    if (!head.opened)
        return false;
    ScheduleList &schedule = m_window.schedule();
    schedule.load(std::move(head.active), std::move(head.pending), QString());
    // The caption alone: the list is not the file's until the whole file is read. (Naming the
    // file would also have it hashed whole here.)
    m_window.setWindowTitle(identity.caption);
    m_stillReading = Opening{path, identity};
    return true;
}

bool StartupSequence::finishOpening()
{
    if (!m_stillReading)
        return true;
    const Opening opening = *std::exchange(m_stillReading, std::nullopt);
    std::optional<ListFile::LoadResult> read;
    // An alarm would see only the first lines too, should the reading take long: it waits as well.
    const bool alarm = m_window.isAlarmCheckRunning();
    m_window.stopAlarmCheck();
    {
        // The window is mapped and painted meanwhile; keys and clicks stay queued until the whole
        // list is in place, so that no command ever sees only its first lines.
        QEventLoop shown;
        m_preload->whenDone([&shown] {
            QMetaObject::invokeMethod(&shown, &QEventLoop::quit, Qt::QueuedConnection);
        });
        m_preload->readOn();
        shown.exec(QEventLoop::ExcludeUserInputEvents);
        // Waits for the reading thread, which has then left the loop alone for good.
        read = m_preload->take(opening.path);
    }
    // Ended meanwhile (by a signal or the session): what was shown was never more than a view.
    if (!m_window.isVisible())
        return false;
    if (alarm)
        m_window.startAlarmCheck();
    // What was shown goes even should the whole file now fail to open: it was not the list.
    m_window.schedule().load(QString(), ItemBlock(), QString());
    openAtStartup(opening.path, opening.identity, std::move(read));
    // The status as the start-up leaves it when the list was read before the window showed.
    showStartupMessage();
    return true;
}

void StartupSequence::openAtStartup(const QString &path, const ListIdentity &identity,
                                    std::optional<ListFile::LoadResult> alreadyRead)
{
    // A file that cannot be read (no permission, say) leaves the run a list without file, so that
    // no save can replace the file the user could not even see.
    m_window.schedule().setIdentity(ListIdentity::newList());
    ListLoading::load(m_window.context(), path, identity, std::move(alreadyRead));
}

void StartupSequence::showStartupMessage()
{
    StartupTexts::showStartupMessage(m_window.context());
}

StartupSequence::CommandLineOutcome StartupSequence::readCommandLine()
{
    const CommandLine parsed = CommandLine::parse(m_window.context().commandLine());
    for (CommandLine::Switch found : parsed.switches) {
        if (found == CommandLine::Switch::WideMode) {
            m_window.applyWideLayout();
        } else {
            m_window.context().settingsStore().removeAll();
            m_window.markNoRegistryRun();
        }
    }
    if (parsed.valid)
        return CommandLineOutcome::Continue;
    m_window.context().dialogs().inform(
        QStringLiteral("エラー"),
        QStringLiteral("コマンドラインが不正です。\r\nプログラムを終了します。"),
        MessageIcon::Critical);
    return m_window.close() ? CommandLineOutcome::Quit : CommandLineOutcome::Stay;
}

void StartupSequence::applyFeatureSwitches()
{
    WindowAppearance::applyFeatureSwitches(m_window.context());
}

void StartupSequence::announceTodaysEvents()
{
    StartupTexts::announceTodaysEvents(m_window.context());
}

void StartupSequence::offerRecovery()
{
    const CommandContext &context = m_window.context();
    const QString ownFolder = QDir::cleanPath(context.programFolder().path());
    // Several copies may have died at once (a power cut): each is asked about, newest first,
    // until one is taken; those not asked about wait for the next start.
    for (std::unique_ptr<RecoverySlot> &left : RecoverySlot::leftBehind()) {
        RecoveryFile::Read kept = RecoveryFile::read(left->filePath());
        if (kept.found == RecoveryFile::Found::Missing)
            continue;
        if (kept.found != RecoveryFile::Found::Recovered) {
            // Never offered, never read again: moved aside and told once, since what the user
            // did not save may be in there.
            const QString aside = StateFolder::setAside(left->filePath());
            tellNotices({{kept.found == RecoveryFile::Found::Untrusted
                              ? StateNotice::Kind::Untrusted
                              : StateNotice::Kind::UnreadableRecovery,
                          aside.isEmpty() ? left->filePath() : aside, QString()}});
            continue;
        }
        RecoveryFile::Contents &contents = kept.contents;
        // A copy in another program folder saves its lists by bare name there: the file is that
        // copy's to offer.
        if (!contents.programFolder.isEmpty() &&
            QDir::cleanPath(contents.programFolder) != ownFolder)
            continue;
        // Nothing the user could lose: no item and no memo.
        if (RecoveryFile::isEmpty(contents.snapshot)) {
            left->removeFile();
            continue;
        }
        // Taken as it will be restored, so that the question counts the items the user gets.
        ScheduleSnapshot restored = RecoveryFile::withListRules(std::move(contents.snapshot));
        const bool yes = context.dialogs().askYesNo(
            QStringLiteral("リストの復元"),
            recoveryQuestion(restored, QFileInfo(left->filePath()).lastModified()),
            MessageButton::Yes);
        // The session ended while the question was open, which closed it: no answer was given,
        // and the file waits for the next start.
        if (m_window.isForcedClose())
            return;
        if (!yes) {
            left->removeFile();
            continue;
        }
        const std::optional<FileFingerprint> fingerprint = contents.fingerprint;
        m_window.schedule().restore(std::move(restored));
        // The file is compared with what the list last knew of it, not with what it holds now:
        // a change made by another program after the crash gets the question at the first save.
        const ListIdentity &identity = m_window.schedule().identity();
        if (!identity.isNewList())
            context.listFileWatcher().rememberRestored(
                context.programFolder().resolve(identity.path), fingerprint);
        m_recovery.adopt(std::move(left));
        m_window.clearInput();
        m_window.setStatus(QStringLiteral("リストを復元しました。"));
        MemoryTrim::releaseFreed();
        return;
    }
}

void StartupSequence::tellNotices(const std::vector<StateNotice> &notices)
{
    for (const StateNotice &notice : notices) {
        QString text;
        switch (notice.kind) {
        case StateNotice::Kind::UnreadableRecovery:
            text = QStringLiteral("前回保存されなかったリストを読めませんでした。\r\n"
                                  "ファイルは次の場所にあります。\r\n%1")
                       .arg(notice.path);
            break;
        case StateNotice::Kind::Untrusted:
            text = QStringLiteral("状態フォルダーに、他のユーザーのものか、他のユーザーも書き換え"
                                  "られるファイルがありました。使わずに次の場所へ移しました。"
                                  "\r\n%1")
                       .arg(notice.path);
            break;
        case StateNotice::Kind::OldBytesKept:
            text = QStringLiteral("「%1」は保存の途中で中断されましたが、その後変更されている"
                                  "ため、元に戻しませんでした。保存前の内容は次の場所にあります。"
                                  "\r\n%2")
                       .arg(notice.list, notice.path);
            break;
        case StateNotice::Kind::UnreadableOldBytes:
            text = QStringLiteral("保存の途中で中断されたリストの、保存前の内容を読めませんでした。"
                                  "\r\nファイルは次の場所にあります。\r\n%1")
                       .arg(notice.path);
            break;
        }
        m_window.context().dialogs().inform(QStringLiteral("リストの復元"), text,
                                            MessageIcon::Exclamation);
    }
}
