// The schedule under a random day of work: a list file is read, then edits, progress commands,
// alarm ticks, auto-arrange, searches and the opening of other lists run on it while the clock
// moves on. A plain model of the same commands (ScheduleModel) runs beside the program's
// schedule, and after every step the two must hold the same items, elapsed data, memo and list
// file. Undo and redo run among the commands; the model keeps whole copies of what each step
// changed, where the program keeps only what the command touched, and the ids the items had
// before and after it: undo must bring back the very ids a step took away, and redo the ones it
// gave. Every change's account of the items is held against the ids (ItemIdWatch), and the
// commands that only move or rewrite items must neither make nor lose one.
//
// Input: the list file, a NUL byte, then the steps. The first step byte chooses the counting
// method and whether the list came from "yotei.txt"; every later step is one byte for the
// command and the bytes its choices need (FuzzInput).
#include "FuzzCheck.h"
#include "FuzzClock.h"
#include "FuzzInput.h"
#include "ItemIdWatch.h"
#include "ScheduleModel.h"

#include "core/arrange/ArrangeSession.h"
#include "core/arrange/AutoArrange.h"
#include "core/lists/ListFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/ScheduleList.h"
#include "core/timer/AlarmCheck.h"
#include "core/tools/SearchSession.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using Model = ScheduleModel;

struct Step
{
    int index = 0;
    const char *command = "load";
};

[[noreturn]] void differ(const Step &step, const char *what)
{
    std::fprintf(stderr, "step %d (%s): %s differs from the model\n", step.index, step.command,
                 what);
    std::abort();
}

void dumpBoth(const char *label, const QString &program, const QString &model)
{
    std::fprintf(stderr, "%s\n", label);
    FuzzCheck::dump("  program", program);
    FuzzCheck::dump("  model", model);
}

void compare(const Step &step, const ScheduleList &schedule, const Model &model)
{
    if (schedule.active() != model.active) {
        dumpBoth("active item", schedule.active(), model.active);
        differ(step, "the active item");
    }
    if (schedule.pendingCount() != int(model.pending.size())) {
        std::fprintf(stderr, "pending items: program %d, model %zu\n", schedule.pendingCount(),
                     model.pending.size());
        differ(step, "the number of pending items");
    }
    for (int row = 0; row < schedule.pendingCount(); ++row) {
        if (schedule.pendingText(row) != model.pending[std::size_t(row)]) {
            std::fprintf(stderr, "row %d\n", row);
            dumpBoth("pending item", schedule.pendingText(row), model.pending[std::size_t(row)]);
            differ(step, "a pending item");
        }
        if (schedule.elapsedValue(row) != model.elapsed[std::size_t(row)]) {
            std::fprintf(stderr, "row %d\n", row);
            dumpBoth("elapsed value", schedule.elapsedValue(row), model.elapsed[std::size_t(row)]);
            differ(step, "an elapsed value");
        }
        // Nothing may put a blank or unclean text among the pending items.
        const QString &item = model.pending[std::size_t(row)];
        if (item.isEmpty() || Model::clean(item) != item)
            differ(step, "the cleanness of a pending item");
    }
    if (schedule.memo() != model.memo) {
        dumpBoth("memo", schedule.memo(), model.memo);
        differ(step, "the memo");
    }
    if (schedule.activeElapsed() != model.activeElapsed) {
        dumpBoth("active elapsed", schedule.activeElapsed(), model.activeElapsed);
        differ(step, "the active item's elapsed value");
    }
    // Under count-always the start of the active period is not kept up.
    if (model.whileActive && schedule.activeSince() != model.activeSince) {
        dumpBoth("active since", schedule.activeSince(), model.activeSince);
        differ(step, "the start of the active period");
    }
    if (schedule.currentListPath() != model.listPath) {
        dumpBoth("list path", schedule.currentListPath(), model.listPath);
        differ(step, "the list file");
    }
}

// The selected row of the pending list: none, or one of the rows when there are any.
int selectedRow(FuzzInput &input, int rowCount)
{
    const int choice = input.byte();
    if (rowCount == 0 || choice == 0xff)
        return -1;
    return choice % rowCount;
}

// The program's side of each command, the way the main window's command handlers call the
// schedule: their checks come first, then the schedule's operation.
namespace Program {

void add(ScheduleList &schedule, const QString &typed)
{
    if (typed.isEmpty() || CleanItemText(typed).isEmpty())
        return;
    if (schedule.isExactlyEmpty())
        schedule.placeFirstItem(typed);
    else
        schedule.addAtEnd(typed);
}

bool rowCommandAllowed(const ScheduleList &schedule, const QString &typed, int row)
{
    return schedule.pendingCount() > 0 && !typed.isEmpty() && !CleanItemText(typed).isEmpty() &&
           row >= 0;
}

void clearAll(ScheduleList &schedule, Model::AssistLevel level, bool confirmed, bool memoConfirmed)
{
    if (schedule.isExactlyEmpty())
        return;
    // One command, however many steps: one change and one undo step, as in the window.
    const ScheduleList::Change change(schedule);
    if (schedule.isBlank()) {
        schedule.setActive(QString());
        return;
    }
    if (level != Model::AssistLevel::Low && !confirmed)
        return;
    schedule.clearAll();
    if (schedule.memo().isEmpty())
        return;
    if (level == Model::AssistLevel::High && !memoConfirmed)
        return;
    schedule.setMemo(QString());
}

void complete(ScheduleList &schedule, bool deletionConfirmed)
{
    if (schedule.isExactlyEmpty())
        return;
    const ScheduleList::Change change(schedule);
    const bool wasLast = schedule.pendingCount() == 0;
    schedule.complete();
    if (!wasLast || schedule.identity().isNewList() || !deletionConfirmed)
        return;
    schedule.setIdentity(ListIdentity::newList());
    schedule.setMemo(QString());
}

void moveOn(ScheduleList &schedule, void (ScheduleList::*step)())
{
    if (schedule.pendingCount() > 0)
        (schedule.*step)();
    else if (!schedule.hasActiveItem() && !schedule.active().isEmpty())
        schedule.setActive(QString());
}

} // namespace Program

AfterNotification programAfter(Model::AfterNotification after)
{
    switch (after) {
    case Model::AfterNotification::Mark:
        return AfterNotification::Mark;
    case Model::AfterNotification::RemoveItem:
        return AfterNotification::RemoveItem;
    case Model::AfterNotification::StripTime:
        return AfterNotification::StripTime;
    }
    return AfterNotification::Mark;
}

void compareArrangeDialog(const Step &step, const ArrangeSession &session,
                          const Model::ArrangeDialog &dialog)
{
    const auto same = [](const AutoArrange::Ratings &program, const Model::Ratings &model) {
        return program.deadline == model.k && program.requiredTime == model.h &&
               program.importance == model.j;
    };
    if (session.selectedIndex() != dialog.shownIndex)
        differ(step, "the auto-arrange dialog's selected item");
    if (!same(session.shownRatings(), dialog.shown))
        differ(step, "the auto-arrange dialog's shown ratings");
    if (int(session.mode()) != dialog.mode)
        differ(step, "the auto-arrange dialog's weighting");
    if (session.itemCount() != int(dialog.stored.size()))
        differ(step, "the auto-arrange dialog's item count");
    for (int i = 0; i < session.itemCount(); ++i) {
        if (!same(session.storedRatings(i), dialog.stored[std::size_t(i)]))
            differ(step, "the auto-arrange dialog's stored ratings");
    }
}

void arrange(Step &step, FuzzInput &input, ScheduleList &schedule, Model &model)
{
    const AutoArrange::Opening opening = AutoArrange::begin(schedule);
    const QString refusal = model.arrangeBegin();
    if (opening.refusal != refusal) {
        dumpBoth("refusal", opening.refusal, refusal);
        differ(step, "the auto-arrange refusal");
    }
    compare(step, schedule, model);
    if (!opening.showDialog)
        return;

    ArrangeSession session(schedule.pendingCount());
    Model::ArrangeDialog dialog = model.arrangeOpen();
    const int actions = input.below(16);
    for (int a = 0; a < actions; ++a) {
        const int n = int(dialog.stored.size());
        switch (input.below(5)) {
        case 0: {
            const int index = input.below(n);
            session.select(index);
            Model::arrangeSelect(dialog, index);
            break;
        }
        case 1:
            session.previous();
            Model::arrangePrevious(dialog);
            break;
        case 2:
            session.next();
            Model::arrangeNext(dialog);
            break;
        case 3: {
            const int scale = input.below(3);
            const int rating = input.below(5) + 1;
            session.rate(AutoArrange::Scale(scale), rating);
            Model::arrangeRate(dialog, scale, rating);
            break;
        }
        default: {
            const int mode = input.below(3);
            session.setMode(AutoArrange::Mode(mode));
            dialog.mode = mode;
            break;
        }
        }
        compareArrangeDialog(step, session, dialog);
    }
    if (input.flag()) {
        if (!AutoArrange::reorder(schedule, session.run()))
            differ(step, "the acceptance of the arranged order");
        model.arrangeRun(dialog);
        compare(step, schedule, model);
    }
    AutoArrange::end(schedule);
    model.arrangeEnd();
}

void search(Step &step, FuzzInput &input, ScheduleList &schedule, Model &model)
{
    schedule.moveActiveToPending();
    model.moveActiveToPending();
    compare(step, schedule, model);
    // The program refuses an empty list before parking; here the parking ends all the same.
    if (schedule.pendingCount() == 0) {
        schedule.restoreActiveFromPending();
        model.restoreActiveFromPending();
        return;
    }

    SearchSession session;
    QString text;
    bool exact = false;
    int selected = -1;
    Model::SearchDialog dialog;
    const int actions = input.below(12);
    for (int a = 0; a < actions; ++a) {
        switch (input.below(3)) {
        case 0: {
            // The text and the switch can be edited only while no match is shown.
            const QString typed = input.text();
            const bool exactOnly = input.flag();
            if (session.conditionsEditable()) {
                text = typed;
                exact = exactOnly;
            }
            if (!dialog.matchShown) {
                dialog.text = typed;
                dialog.exact = exactOnly;
            }
            break;
        }
        case 1: {
            const QStringList rows = schedule.pending()->texts();
            const SearchSession::Step found = session.search(text, exact, rows, selected);
            text = found.searchText;
            selected = found.selectRow;
            model.searchPress(dialog);
            break;
        }
        default:
            // 条件設定 is enabled only while a match is shown.
            if (session.canResetConditions()) {
                session.resetConditions();
                selected = -1;
            }
            if (dialog.matchShown)
                Model::searchResetConditions(dialog);
            break;
        }
        if (session.status() != dialog.status) {
            dumpBoth("status", session.status(), dialog.status);
            differ(step, "the search status");
        }
        if (text != dialog.text) {
            dumpBoth("search text", text, dialog.text);
            differ(step, "the search text");
        }
        if (selected != dialog.selected)
            differ(step, "the row the search selected");
        if ((session.state() == SearchSession::State::MatchShown) != dialog.matchShown)
            differ(step, "the search dialog's state");
        const QString caption =
            dialog.matchShown ? QStringLiteral("次を検索(&S)") : QStringLiteral("検索(&S)");
        if (session.buttonCaption() != caption)
            differ(step, "the search button's caption");
        compare(step, schedule, model);
    }
    schedule.restoreActiveFromPending();
    model.restoreActiveFromPending();
}

// What undo and redo bring back, as the model sees it. The list's file is not part of it: undo
// never brings back a file.
struct ModelState
{
    QString active;
    std::vector<QString> pending;
    std::vector<QString> elapsed;
    QString memo;
    QString activeElapsed;
    QString activeSince;
    // The program's ids for the items, where the step needs them: the active item's, then the
    // pending rows'.
    std::vector<ItemId> ids;
};

ModelState stateOf(const Model &model)
{
    return {model.active,
            model.pending,
            model.elapsed,
            model.memo,
            model.activeElapsed,
            model.activeSince,
            {}};
}

// Whatever a step changed goes back to what it was; what it left alone (the active item's
// elapsed data banked by a search meanwhile, say) stays as it is now.
void replay(Model &model, const ModelState &from, const ModelState &to)
{
    if (from.active != to.active)
        model.active = to.active;
    if (from.pending != to.pending || from.elapsed != to.elapsed) {
        model.pending = to.pending;
        model.elapsed = to.elapsed;
    }
    if (from.memo != to.memo)
        model.memo = to.memo;
    if (from.activeElapsed != to.activeElapsed)
        model.activeElapsed = to.activeElapsed;
    if (from.activeSince != to.activeSince)
        model.activeSince = to.activeSince;
}

struct ModelHistory
{
    // What the alarm changed after a step of the user's: no step of its own. Undo and redo take
    // it back while they replay the user's step and make it again afterwards.
    struct Follower
    {
        ModelState before;
        ModelState after;
        std::vector<Model::AlarmChange> items;
    };
    struct Entry
    {
        ModelState before;
        ModelState after;
        std::vector<Follower> followers;
        std::size_t followersBelow = 0;
    };
    std::vector<Entry> undo;
    std::vector<Entry> redo;
    std::vector<Follower> base;

    std::vector<Follower> &topFollowers() { return undo.empty() ? base : undo.back().followers; }

    void record(ModelState &&before, ModelState &&after)
    {
        redo.clear();
        undo.push_back({std::move(before), std::move(after), {}, 0});
        if (undo.size() > std::size_t(UndoHistory::capacity)) {
            base = std::move(undo.front().followers);
            undo.erase(undo.begin());
        }
    }
    void follow(ModelState &&before, ModelState &&after, std::vector<Model::AlarmChange> &&items)
    {
        topFollowers().push_back({std::move(before), std::move(after), std::move(items)});
    }
    // The alarm's changes taken back, made again over the model.
    void remake(Model &model, const std::vector<Follower> &takenBack)
    {
        std::vector<Model::AlarmChange> items;
        for (const Follower &follower : takenBack)
            items.insert(items.end(), follower.items.begin(), follower.items.end());
        ModelState before = stateOf(model);
        std::vector<Model::AlarmChange> done = model.remakeAlarmChanges(items);
        if (!done.empty())
            follow(std::move(before), stateOf(model), std::move(done));
    }
    // False when there was no step to replay.
    bool undoOne(Model &model)
    {
        if (undo.empty())
            return false;
        Entry entry = std::move(undo.back());
        undo.pop_back();
        for (auto follower = entry.followers.rbegin(); follower != entry.followers.rend();
             ++follower)
            replay(model, follower->after, follower->before);
        replay(model, entry.after, entry.before);
        const std::vector<Follower> followers = entry.followers;
        entry.followersBelow = topFollowers().size();
        redo.push_back(std::move(entry));
        remake(model, followers);
        return true;
    }
    bool redoOne(Model &model)
    {
        if (redo.empty())
            return false;
        Entry entry = std::move(redo.back());
        redo.pop_back();
        std::vector<Follower> &below = topFollowers();
        const auto kept =
            below.begin() + std::ptrdiff_t(std::min(entry.followersBelow, below.size()));
        std::vector<Follower> takenBack(std::make_move_iterator(kept),
                                        std::make_move_iterator(below.end()));
        below.erase(kept, below.end());
        for (auto follower = takenBack.rbegin(); follower != takenBack.rend(); ++follower)
            replay(model, follower->after, follower->before);
        replay(model, entry.before, entry.after);
        for (const Follower &follower : entry.followers)
            replay(model, follower.before, follower.after);
        entry.followersBelow = 0;
        undo.push_back(std::move(entry));
        remake(model, takenBack);
        return true;
    }
    void clear()
    {
        undo.clear();
        redo.clear();
        base.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Elapsed times are counted in local time; a zone without summer time keeps every stamp
    // readable the one way.
    qputenv("TZ", "Asia/Tokyo");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzCheck::Halves parts = FuzzCheck::halves(FuzzCheck::bytes(data, size));
    FuzzInput input(parts.second);
    const uint8_t setup = input.byte();
    FuzzClock clock(QDateTime(QDate(2024, 3, 10), QTime(8, 59, 30)));
    ScheduleList schedule(clock);
    Model model;
    model.now = clock.now();
    model.whileActive = !(setup & 1);
    schedule.setCountingMethod(model.whileActive ? CountingMethod::WhileActive
                                                 : CountingMethod::Always);

    // Opened the way the program opens a list: decoded into one block and parsed in place.
    {
        CharBlock text(TextFileCodec::decodedCapacity(parts.first));
        const qsizetype length = TextFileCodec::decodeInto(parts.first, text.data());
        ListFile::LoadResult read = ListFile::parseText(std::move(text), length);
        schedule.load(std::move(read.active), std::move(read.pending), std::move(read.memo));
    }
    model.load(TextFileCodec::decodeLines(parts.first));
    if (setup & 2) {
        schedule.setIdentity(ListIdentity::yotei());
        model.listPath = QStringLiteral("yotei.txt");
    }
    Step step;
    compare(step, schedule, model);
    ModelHistory history;
    ItemIdWatch ids(schedule);

    for (step.index = 1; step.index <= 64 && !input.atEnd(); ++step.index) {
        const int rows = schedule.pendingCount();
        // A command that changed the list is one step (the program counts its changes).
        const quint64 revision = schedule.revision();
        ModelState before = stateOf(model);
        before.ids = ids.places();
        bool historyKept = true;
        // The command only moves or rewrites items.
        bool keepsItems = false;
        // The ids undo or redo must bring back, when no change of the alarm's comes between.
        std::optional<std::vector<ItemId>> idsBack;
        const int command = input.below(19);
        switch (command) {
        case 0: {
            step.command = "add";
            const QString typed = input.text();
            Program::add(schedule, typed);
            model.add(typed);
            break;
        }
        case 1: {
            step.command = "insert";
            const int row = selectedRow(input, rows);
            const QString typed = input.text();
            if (Program::rowCommandAllowed(schedule, typed, row))
                schedule.insertBefore(row, typed);
            model.insert(row, typed);
            break;
        }
        case 2: {
            step.command = "change";
            const int row = selectedRow(input, rows);
            const QString typed = input.text();
            if (Program::rowCommandAllowed(schedule, typed, row))
                schedule.replaceRow(row, typed);
            model.change(row, typed);
            keepsItems = true;
            break;
        }
        case 3: {
            step.command = "delete";
            const int row = selectedRow(input, rows);
            if (row >= 0) {
                schedule.removeRow(row);
                model.remove(row);
            }
            break;
        }
        case 4: {
            step.command = "move up";
            const int row = selectedRow(input, rows);
            if (row >= 0) {
                if (row > 0)
                    schedule.swapRows(row, row - 1);
                model.moveUp(row);
            }
            keepsItems = true;
            break;
        }
        case 5: {
            step.command = "move down";
            const int row = selectedRow(input, rows);
            if (row >= 0) {
                if (row + 1 < rows)
                    schedule.swapRows(row, row + 1);
                model.moveDown(row);
            }
            keepsItems = true;
            break;
        }
        case 6: {
            step.command = "promote";
            const int row = selectedRow(input, rows);
            if (row >= 0)
                schedule.promote(row);
            model.promote(row);
            keepsItems = true;
            break;
        }
        case 7: {
            step.command = "complete";
            const bool yes = input.flag();
            Program::complete(schedule, yes);
            model.complete(yes);
            break;
        }
        case 8:
            step.command = "postpone";
            Program::moveOn(schedule, &ScheduleList::postpone);
            model.postpone();
            keepsItems = true;
            break;
        case 9:
            step.command = "hold";
            Program::moveOn(schedule, &ScheduleList::hold);
            model.hold();
            keepsItems = true;
            break;
        case 10: {
            step.command = "clear all";
            const auto level = Model::AssistLevel(input.below(3));
            const bool yes = input.flag();
            const bool memoYes = input.flag();
            Program::clearAll(schedule, level, yes, memoYes);
            model.clearAll(level, yes, memoYes);
            break;
        }
        case 11: {
            step.command = "edit the active item";
            const QString text = input.text();
            const bool hadActiveItem = schedule.hasActiveItem();
            schedule.setActive(text);
            model.active = text;
            // Rewritten, the item stays the same item.
            keepsItems = hadActiveItem && schedule.hasActiveItem();
            break;
        }
        case 12: {
            step.command = "alarm tick";
            const auto after = Model::AfterNotification(input.below(3));
            const int hour = input.below(24);
            const int minute = input.below(60);
            clock.advanceTo(QTime(hour, minute, input.below(60)));
            model.now = clock.now();
            const AlarmCheck::Outcome outcome =
                AlarmCheck::tick(schedule, clock.now().time(), programAfter(after));
            std::vector<Model::AlarmChange> changes;
            const QString message = model.alarmTick(hour, minute, after, &changes);
            // No step of the user's: it follows his last one.
            historyKept = false;
            if (!message.isEmpty())
                history.follow(std::move(before), stateOf(model), std::move(changes));
            if (outcome.message != message) {
                dumpBoth("message", outcome.message, message);
                differ(step, "the notification");
            }
            break;
        }
        case 13:
            step.command = "auto-arrange";
            arrange(step, input, schedule, model);
            break;
        case 14:
            step.command = "search";
            search(step, input, schedule, model);
            break;
        case 16: {
            step.command = "open a list";
            const bool yotei = input.flag();
            QStringList lines;
            for (int n = input.below(8); n > 0; --n)
                lines.append(input.text());
            // Every line ended, as in a written file, so that a last empty line is a line.
            QString content;
            for (const QString &line : lines)
                content += line + QStringLiteral("\r\n");
            CharBlock text(content.size());
            std::copy(content.utf16(), content.utf16() + content.size(), text.data());
            ListFile::LoadResult read = ListFile::parseText(std::move(text), content.size());
            schedule.load(std::move(read.active), std::move(read.pending), std::move(read.memo));
            model.load(lines);
            const QString path = QStringLiteral("/home/user/list.txt");
            schedule.setIdentity(yotei ? ListIdentity::yotei() : ListIdentity::chosenPath(path));
            model.listPath = yotei ? QStringLiteral("yotei.txt") : path;
            history.clear();
            historyKept = false;
            break;
        }
        case 17:
        case 18: {
            const bool back = command == 17;
            step.command = back ? "undo" : "redo";
            historyKept = false;
            const std::vector<ModelHistory::Entry> &stack = back ? history.undo : history.redo;
            // Undo plays the alarm's changes after the step back and remakes them by their
            // texts, and redo those made since the undo: the ids are held to account only when
            // there are none.
            if (!stack.empty() && stack.back().followers.empty() &&
                (back || history.topFollowers().size() <= stack.back().followersBelow))
                idsBack = back ? stack.back().before.ids : stack.back().after.ids;
            const bool done = (back ? schedule.undo() : schedule.redo()).done;
            const bool modelDone = back ? history.undoOne(model) : history.redoOne(model);
            if (done != modelDone)
                differ(step, "whether there was a step to replay");
            break;
        }
        default: {
            step.command = "time passes";
            const qint64 seconds = input.byte() | (input.byte() << 8) | ((input.byte() & 3) << 16);
            clock.advance(seconds);
            model.now = clock.now();
            break;
        }
        }
        if (historyKept && schedule.revision() != revision) {
            ModelState after = stateOf(model);
            after.ids = ids.places();
            history.record(std::move(before), std::move(after));
        }
        compare(step, schedule, model);
        if (ids.settle() && keepsItems)
            differ(step, "which items there are");
        if (idsBack && ids.places() != *idsBack)
            differ(step, "the ids undo or redo brought back");
    }
    return 0;
}
