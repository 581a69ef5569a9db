/*
 * A standalone model of the schedule and its commands. It keeps the active item, then the pending
 * items in a vector with a parallel vector of elapsed entries, one per row, plus the memo and the
 * list path, and every command edits these in place. An elapsed entry is a seconds count held as
 * text when whileActive is set, or a timestamp text otherwise. restart, bank and takeOver keep
 * activeElapsed and activeSince in step with that choice, and they read the clock only from now.
 * The dialog helpers work on ArrangeDialog and SearchDialog values that the caller holds between
 * calls, and alarmTick can report its changes so that remakeAlarmChanges can apply them again
 * later.
 */
#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// A second, deliberately plain account of the schedule and of the commands that change it,
// written from how the program is meant to behave and sharing no code with it: texts in vectors,
// elapsed data as the texts they are, every command step by step. The schedule fuzz target runs
// both side by side and compares them after every step.
class ScheduleModel
{
public:
    // How alarmTick treats a due item: Mark prefixes the mark, RemoveItem drops a pending row, and
    // StripTime cuts the time prefix off; the active item is marked instead of removed, and an
    // item that is nothing but the prefix is handled as under RemoveItem.
    enum class AfterNotification
    {
        Mark,
        RemoveItem,
        StripTime
    };
    enum class AssistLevel
    {
        Low,
        Middle,
        High
    };

    // The path of a list not yet saved; complete compares listPath with it to decide whether
    // finishing the last item also resets the list and its memo.
    static inline const QString newListPath = QStringLiteral("新規リスト");

    // Chooses which elapsed form newElapsed, restart, bank and takeOver produce.
    bool whileActive = true; // count-while-active; otherwise count-always
    // The single clock source for every stamp the model writes and for the seconds bank adds.
    QDateTime now;

    QString active;
    std::vector<QString> pending;
    std::vector<QString> elapsed;
    QString memo;
    // In count-while-active mode, the seconds already banked before activeSince, as decimal text;
    // in count-always mode, a stamp.
    QString activeElapsed = QStringLiteral("0");
    // The stamp from which unbanked time runs; only restart, bank, takeOver, promote and hold set
    // it, and only in count-while-active mode.
    QString activeSince;
    QString listPath = newListPath;

    // ---- item text and elapsed data

    // Tabs go wherever they stand, then the spaces around the text; the ideographic space counts
    // as a space, as the program chose.
    static QString clean(const QString &text)
    {
        QString result = text;
        result.remove(QLatin1Char('\t'));
        const auto isSpace = [](QChar c) { return c == u' ' || c == QChar(0x3000); };
        qsizetype begin = 0;
        qsizetype end = result.size();
        while (begin < end && isSpace(result[begin]))
            ++begin;
        while (end > begin && isSpace(result[end - 1]))
            --end;
        return result.mid(begin, end - begin);
    }

    // Fields carry no zero padding, so 9:05:07 ends in "9時5分7秒"; readStamp's \d+ groups accept
    // exactly that.
    static QString stamp(const QDateTime &moment)
    {
        const QDate d = moment.date();
        const QTime t = moment.time();
        return QStringLiteral("%1年%2月%3日%4時%5分%6秒")
            .arg(d.year())
            .arg(d.month())
            .arg(d.day())
            .arg(t.hour())
            .arg(t.minute())
            .arg(t.second());
    }

    // Gives nullopt for text outside the stamp form, such as the count "0", and for impossible
    // fields such as month 13 or hour 25.
    static std::optional<QDateTime> readStamp(const QString &text)
    {
        static const QRegularExpression form(
            QStringLiteral("^(\\d+)年(\\d+)月(\\d+)日(\\d+)時(\\d+)分(\\d+)秒$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                         match.captured(6).toInt());
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return QDateTime(date, time);
    }

    // Reads digits up to the first non-digit: "12abc" gives 12, while "" and "abc" give 0.
    static qint64 leadingNumber(const QString &text)
    {
        qint64 value = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    }

    QString currentStamp() const { return stamp(now); }
    QString newElapsed() const { return whileActive ? QStringLiteral("0") : currentStamp(); }
    // An active text of only spaces or tabs counts as absent even though active itself is not
    // empty.
    bool activePresent() const { return !clean(active).isEmpty(); }

    void restart()
    {
        if (whileActive) {
            activeElapsed = QStringLiteral("0");
            activeSince = currentStamp();
        } else {
            activeElapsed = currentStamp();
        }
    }
    // Example: activeElapsed "30" and activeSince 10 seconds before now give "40", and the run
    // restarts at now; an activeSince that is not a stamp adds 0.
    void bank()
    {
        if (!whileActive)
            return;
        const std::optional<QDateTime> since = readStamp(activeSince);
        const qint64 seconds = since ? since->secsTo(now) : 0;
        activeElapsed = QString::number(leadingNumber(activeElapsed) + seconds);
        activeSince = currentStamp();
    }
    void takeOver(std::size_t row)
    {
        // The row must exist; the row itself is left in place for the caller to remove.
        activeElapsed = elapsed[row];
        if (whileActive)
            activeSince = currentStamp();
    }
    void insertRow(std::size_t row, const QString &text, const QString &value)
    {
        // Both vectors change together so that row i of pending always pairs with row i of
        // elapsed; row may be at most the current size.
        pending.insert(pending.begin() + std::ptrdiff_t(row), text);
        elapsed.insert(elapsed.begin() + std::ptrdiff_t(row), value);
    }
    void removeRow(std::size_t row)
    {
        pending.erase(pending.begin() + std::ptrdiff_t(row));
        elapsed.erase(elapsed.begin() + std::ptrdiff_t(row));
    }
    // Row 0 becomes the active item, its elapsed data taken over first.
    void firstToActive()
    {
        takeOver(0);
        active = pending[0];
        removeRow(0);
    }

    // ---- reading a list file's lines

    void load(const QStringList &lines)
    {
        // Lines before the first "/memo" line are items, cleaned and dropped when empty; any later
        // "/memo" line is skipped as well. Memo lines are joined with CRLF, but while the memo is
        // still empty an empty line leaves it empty, so "", "x" after the marker gives the memo
        // "x".
        pending.clear();
        memo.clear();
        bool inMemo = false;
        for (const QString &line : lines) {
            if (line == QStringLiteral("/memo")) {
                inMemo = true;
                continue;
            }
            if (!inMemo) {
                const QString item = clean(line);
                if (!item.isEmpty())
                    pending.push_back(item);
            } else if (memo.isEmpty()) {
                memo = line;
            } else {
                memo += QStringLiteral("\r\n") + line;
            }
        }
        if (pending.empty()) {
            active.clear();
        } else {
            // The first item becomes active, and every row then gets a fresh elapsed entry, so any
            // earlier timing is discarded.
            active = pending.front();
            pending.erase(pending.begin());
        }
        restart();
        elapsed.assign(pending.size(), newElapsed());
    }

    // ---- editing commands; row -1 is no selected row

    void add(const QString &typed)
    {
        if (typed.isEmpty() || clean(typed).isEmpty())
            return;
        // Tested with isEmpty rather than activePresent, so an all-space active still sends the
        // new text to the end of pending.
        if (active.isEmpty() && pending.empty()) {
            active = clean(typed);
            restart();
        } else {
            pending.push_back(clean(typed));
            elapsed.push_back(newElapsed());
        }
    }
    void insert(int row, const QString &typed)
    {
        // Refused while pending is empty even if an active item exists; row may be at most
        // pending.size().
        if (pending.empty() || typed.isEmpty() || clean(typed).isEmpty() || row < 0)
            return;
        insertRow(std::size_t(row), clean(typed), newElapsed());
    }
    void change(int row, const QString &typed)
    {
        if (pending.empty() || typed.isEmpty() || clean(typed).isEmpty() || row < 0)
            return;
        pending[std::size_t(row)] = clean(typed);
    }
    void remove(int row) { removeRow(std::size_t(row)); }
    void moveUp(int row)
    {
        // Row 0 and moveDown's last row stay put, and their elapsed entries move with their texts.
        if (row == 0)
            return;
        std::swap(pending[row - 1], pending[row]);
        std::swap(elapsed[row - 1], elapsed[row]);
    }
    void moveDown(int row)
    {
        if (std::size_t(row) + 1 == pending.size())
            return;
        std::swap(pending[row], pending[row + 1]);
        std::swap(elapsed[row], elapsed[row + 1]);
    }
    // A present active item is banked and put back at row 0, which shifts the chosen row down by
    // one: choosing row 2 takes the item then at row 3.
    void promote(int row)
    {
        if (row < 0)
            return;
        std::size_t i = std::size_t(row);
        if (activePresent()) {
            bank();
            insertRow(0, clean(active), activeElapsed);
            ++i;
        } else if (whileActive) {
            activeSince = currentStamp();
        }
        active = pending[i];
        activeElapsed = elapsed[i];
        removeRow(i);
    }
    // An empty schedule does nothing, and an all-space active alone is cleared without asking.
    // Otherwise levels above Low need clearConfirmed; the memo then goes too, except at High
    // without memoConfirmed.
    void clearAll(AssistLevel level, bool clearConfirmed, bool memoConfirmed)
    {
        if (active.isEmpty() && pending.empty())
            return;
        if (!activePresent() && pending.empty()) {
            active.clear();
            return;
        }
        if (level != AssistLevel::Low && !clearConfirmed)
            return;
        active.clear();
        pending.clear();
        elapsed.clear();
        restart();
        if (memo.isEmpty())
            return;
        if (level == AssistLevel::High && !memoConfirmed)
            return;
        memo.clear();
    }

    // ---- progress commands

    void complete(bool deletionConfirmed)
    {
        // Finishing the last item empties active and restarts timing; with a saved path and
        // confirmation the list also returns to newListPath and loses its memo. Otherwise the next
        // row replaces the finished item, which is dropped.
        if (pending.empty() && active.isEmpty())
            return;
        if (pending.empty()) {
            active.clear();
            restart();
            if (listPath == newListPath || !deletionConfirmed)
                return;
            listPath = newListPath;
            memo.clear();
            return;
        }
        firstToActive();
    }
    void postpone()
    {
        // With no active item the first row simply moves up; with one, the banked active item
        // joins the end and the first row takes its place; with nothing pending only an all-space
        // active is cleared.
        if (!pending.empty() && !activePresent()) {
            firstToActive();
        } else if (!pending.empty()) {
            bank();
            pending.push_back(clean(active));
            elapsed.push_back(activeElapsed);
            firstToActive();
        } else if (!activePresent() && !active.isEmpty()) {
            active.clear();
        }
    }
    void hold()
    {
        // Swaps the banked active item with row 0 in place, so that the two trade positions rather
        // than the active item going to the end; in other cases it behaves as postpone.
        if (!pending.empty() && activePresent()) {
            bank();
            const QString nextText = pending[0];
            const QString nextElapsed = elapsed[0];
            pending[0] = clean(active);
            elapsed[0] = activeElapsed;
            active = nextText;
            activeElapsed = nextElapsed;
            if (whileActive)
                activeSince = currentStamp();
        } else {
            postpone();
        }
    }

    // ---- around the dialogs that see the whole list

    void moveActiveToPending()
    {
        // Used before the whole-list dialogs, so that the active item is seen as row 0;
        // restoreActiveFromPending makes row 0 active again afterwards.
        if (!activePresent())
            return;
        bank();
        insertRow(0, clean(active), activeElapsed);
        active.clear();
        restart();
    }
    void restoreActiveFromPending()
    {
        if (!pending.empty())
            firstToActive();
    }

    // ---- the alarm tick: the message of the announced items

    // An item the alarm rewrote (or removed: nothing after), as the schedule's step of it lists
    // them: the active item first, then the rewritten rows upwards, then the removed ones
    // downwards, each at the row it stood at before the tick.
    struct AlarmChange
    {
        QString was;
        std::optional<QString> becomes;
        bool wasActive = false;
        int row = 0;
    };

    QString alarmTick(int hour, int minute, AfterNotification after,
                      std::vector<AlarmChange> *changes = nullptr)
    {
        std::vector<AlarmChange> rewritten;
        std::vector<AlarmChange> removed;
        const QString activeBefore = active;
        int removedSoFar = 0;
        // Both forms have the same length for the same numbers: hour 9, minute 5 gives "9時5分" and
        // "9:5t", four characters each, so one head length serves both.
        const QString p1 = QStringLiteral("%1時%2分").arg(hour).arg(minute);
        const QString p2 = QStringLiteral("%1:%2t").arg(hour).arg(minute);
        const qsizetype length = p1.size();
        // Only the head is compared, so "9時5分x" is due and StripTime leaves "x" after cleaning.
        const auto due = [&](const QString &text) {
            const QString head = text.left(length);
            return head == p1 || head == p2;
        };
        const QString mark = QStringLiteral("(通知済)");
        QString message;
        if (due(active)) {
            const QString text = active;
            message += text + QStringLiteral("\r\n");
            if (after == AfterNotification::Mark) {
                active = mark + text;
            } else if (after == AfterNotification::RemoveItem || text.size() == length) {
                active = mark + text;
                message += QStringLiteral("　※アクティブな予定のため、削除できませんでした。\r\n");
            } else {
                active = clean(text.mid(length));
            }
        }
        for (std::size_t i = 0; i < pending.size();) {
            const QString text = pending[i];
            if (!due(text)) {
                ++i;
                continue;
            }
            message += text + QStringLiteral("\r\n");
            // removedSoFar turns the current index into the pre-tick row: with rows 1 and 3 due
            // under RemoveItem, row 1 goes, old row 3 is met at i = 2 and is recorded as 3.
            const int row = int(i) + removedSoFar;
            if (after == AfterNotification::Mark) {
                pending[i] = mark + text;
                rewritten.push_back({text, pending[i], false, row});
                ++i;
            } else if (after == AfterNotification::RemoveItem || text.size() == length) {
                removeRow(i);
                // Prepending lists removed rows from the highest down, so replaying them in order
                // never shifts a row that is still to be removed.
                removed.insert(removed.begin(), {text, std::nullopt, false, row});
                ++removedSoFar;
            } else {
                pending[i] = clean(text.mid(length));
                rewritten.push_back({text, pending[i], false, row});
                ++i;
            }
        }
        if (changes) {
            // Filled only when a vector is given: the active change first, then the rewritten
            // rows, then the removed ones.
            changes->clear();
            if (active != activeBefore)
                changes->push_back({activeBefore, active, true, 0});
            changes->insert(changes->end(), rewritten.begin(), rewritten.end());
            changes->insert(changes->end(), removed.begin(), removed.end());
        }
        return message;
    }

    // What undo and redo do after replaying a step of the user's: the alarm's changes they took
    // back are made again, each item found by its text, first where it stood. Returns the items
    // changed, listed as the schedule lists its step of them.
    std::vector<AlarmChange> remakeAlarmChanges(const std::vector<AlarmChange> &items)
    {
        const QString activeBefore = active;
        std::vector<AlarmChange> done;
        // Tries the recorded row first, then the first row with the same text; -1 when none
        // matches.
        const auto rowOf = [this](const QString &text, int near) {
            if (near < int(pending.size()) && pending[std::size_t(near)] == text)
                return near;
            for (std::size_t row = 0; row < pending.size(); ++row) {
                if (pending[row] == text)
                    return int(row);
            }
            return -1;
        };
        for (const AlarmChange &item : items) {
            // An active entry whose text still matches goes to the active branch through row -1;
            // every other entry is sought in pending.
            const int row = item.wasActive && active == item.was ? -1 : rowOf(item.was, item.row);
            if (row >= 0) {
                const std::size_t at = std::size_t(row);
                if (!item.becomes) {
                    done.push_back({pending[at], std::nullopt, false, row});
                    removeRow(at);
                } else if (const QString cleaned = clean(*item.becomes); pending[at] != cleaned) {
                    done.push_back({pending[at], cleaned, false, row});
                    pending[at] = cleaned;
                }
            } else if (active == item.was && item.becomes) {
                active = *item.becomes;
            }
        }
        if (active != activeBefore)
            done.insert(done.begin(), {activeBefore, active, true, 0});
        return done;
    }

    // ---- auto-arrange

    struct Ratings
    {
        // Each scale starts at 3 for every item.
        int k = 3;
        int h = 3;
        int j = 3;
        bool operator==(const Ratings &) const = default;
    };
    struct ArrangeDialog
    {
        // shownIndex names the item whose ratings sit in shown and are not yet written back to
        // stored; mode selects the score formula in arrangeRun.
        std::vector<Ratings> stored; // the hidden rating strings, one per item
        Ratings shown;
        int shownIndex = 0;
        int mode = 0;
    };

    // Before the dialog: the refusal, empty when the dialog opens.
    QString arrangeBegin()
    {
        // The active item joins the rows first; with a single row it is made active again before
        // the refusal, and after a dialog that opened, arrangeEnd restores it.
        moveActiveToPending();
        if (pending.empty())
            return QStringLiteral("項目がありません。");
        if (pending.size() == 1) {
            firstToActive();
            return QStringLiteral("項目が１つしかありません。");
        }
        return QString();
    }
    ArrangeDialog arrangeOpen() const
    {
        ArrangeDialog dialog;
        dialog.stored.assign(pending.size(), Ratings{});
        return dialog;
    }
    static void arrangeSelect(ArrangeDialog &dialog, int index)
    {
        // shown is written back before switching, so edits survive moving between items.
        dialog.stored[std::size_t(dialog.shownIndex)] = dialog.shown;
        dialog.shownIndex = index;
        dialog.shown = dialog.stored[std::size_t(index)];
    }
    // At either end the buttons leave everything as it is, the ratings on show included.
    static void arrangePrevious(ArrangeDialog &dialog)
    {
        if (dialog.shownIndex != 0)
            arrangeSelect(dialog, dialog.shownIndex - 1);
    }
    static void arrangeNext(ArrangeDialog &dialog)
    {
        if (std::size_t(dialog.shownIndex) + 1 != dialog.stored.size())
            arrangeSelect(dialog, dialog.shownIndex + 1);
    }
    static void arrangeRate(ArrangeDialog &dialog, int scale, int rating)
    {
        // Scale 0 is k, 1 is h, and any other value is j.
        int &value = scale == 0 ? dialog.shown.k : scale == 1 ? dialog.shown.h : dialog.shown.j;
        value = rating;
    }
    void arrangeRun(ArrangeDialog &dialog)
    {
        // Writes back shown first so that edits to the item on show count. Mode 0 with k 5, h 3, j
        // 1 scores 15 + 6 + 1 = 22.
        dialog.stored[std::size_t(dialog.shownIndex)] = dialog.shown;
        const std::size_t n = dialog.stored.size();
        std::vector<int> score(n);
        std::vector<std::size_t> source(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Ratings &r = dialog.stored[i];
            score[i] = dialog.mode == 0   ? 3 * r.k + 2 * r.h + r.j
                       : dialog.mode == 1 ? 100 * r.k + 10 * r.h + r.j
                                          : r.k + r.h + r.j;
            source[i] = i;
        }
        // Sorts from high to low by swapping any later, higher score into position i, scanning
        // from the end. Equal scores are not swapped, yet they can end reversed: scores 1, 3, 3
        // become 3, 3, 1 with source order 2, 1, 0.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            for (std::size_t b = n - 1; b > i; --b) {
                if (score[b] > score[i]) {
                    std::swap(score[b], score[i]);
                    std::swap(source[b], source[i]);
                }
            }
        }
        // Both vectors are rebuilt from the same source order, so each text keeps its elapsed
        // entry.
        std::vector<QString> texts(n);
        std::vector<QString> values(n);
        for (std::size_t j = 0; j < n; ++j) {
            texts[j] = pending[source[j]];
            values[j] = elapsed[source[j]];
        }
        pending = std::move(texts);
        elapsed = std::move(values);
    }
    void arrangeEnd() { restoreActiveFromPending(); }

    // ---- search

    struct SearchDialog
    {
        QString text;
        bool exact = false;
        bool matchShown = false;
        int selected = -1;
        QString status;
    };

    // The search starts after the selected row, so repeated presses step through the matches; when
    // none is left the selection returns to -1, and the next press starts again at row 0. Row
    // numbers in the status are one-based, and the non-exact search ignores case.
    void searchPress(SearchDialog &dialog) const
    {
        dialog.text = clean(dialog.text);
        if (dialog.text.isEmpty()) {
            dialog.status = QStringLiteral("検索文字列を指定して下さい。");
            return;
        }
        const int from = dialog.selected + 1;
        for (int i = from; i < int(pending.size()); ++i) {
            const QString &row = pending[std::size_t(i)];
            const bool match =
                dialog.exact ? row == dialog.text : row.toLower().contains(dialog.text.toLower());
            if (match) {
                dialog.status =
                    dialog.exact ? QStringLiteral("%1番目の項目と一致しました。").arg(i + 1)
                                 : QStringLiteral("%1番目の項目の中に見つかりました。").arg(i + 1);
                dialog.matchShown = true;
                dialog.selected = i;
                return;
            }
        }
        dialog.status = QStringLiteral("検索文字列は見つかりませんでした。");
        dialog.selected = -1;
        dialog.matchShown = false;
    }
    // Clears the result and the selection, so that the next press searches from the first row.
    static void searchResetConditions(SearchDialog &dialog)
    {
        dialog.status.clear();
        dialog.matchShown = false;
        dialog.selected = -1;
    }
};
