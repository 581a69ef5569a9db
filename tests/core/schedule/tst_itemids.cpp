#include "FakeClock.h"
#include "TestRows.h"
#include "core/schedule/ScheduleList.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Every command on active a with pending x, y, z. The places after it are written as the ids'
// names: "a | x y z" is the active item, a bar and the pending rows; "+" is an id none of the
// four had. What the change told of the items is written the same way, one kind after another.
struct IdRow
{
    QString name;
    std::function<void(ScheduleList &)> command;
    QString places;
    QString told;
    // Only the user's steps can be undone; the program's changes follow them.
    bool undoable = true;
};

void park(ScheduleList &schedule, const std::function<void(ScheduleList &)> &meanwhile)
{
    schedule.moveActiveToPending();
    meanwhile(schedule);
    schedule.restoreActiveFromPending();
}

QList<IdRow> idRows()
{
    return {
        {"complete", [](ScheduleList &s) { s.complete(); }, "x | y z", "completed a; moved x"},
        {"postpone", [](ScheduleList &s) { s.postpone(); }, "x | y z a", "moved a x"},
        {"hold", [](ScheduleList &s) { s.hold(); }, "x | a y z", "moved a x"},
        {"add", [](ScheduleList &s) { s.addAtEnd("n"); }, "a | x y z +", "added +"},
        {"insert", [](ScheduleList &s) { s.insertBefore(1, "n"); }, "a | x + y z", "added +"},
        {"change a row's text", [](ScheduleList &s) { s.replaceRow(1, "y2"); }, "a | x y z",
         "rewritten y"},
        {"type in the active box", [](ScheduleList &s) { s.typeActive("a2"); }, "a | x y z",
         "rewritten a"},
        {"type the active box empty", [](ScheduleList &s) { s.typeActive(""); }, " | x y z",
         "deleted a"},
        {"delete", [](ScheduleList &s) { s.removeRow(1); }, "a | x z", "deleted y"},
        {"delete several",
         [](ScheduleList &s) {
             s.removeRows({0, 2});
         },
         "a | y", "deleted x z"},
        {"clear all", [](ScheduleList &s) { s.clearAll(); }, " |", "deleted a x y z"},
        {"promote", [](ScheduleList &s) { s.promote(2); }, "z | a x y", "moved a z"},
        {"move a row down", [](ScheduleList &s) { s.swapRows(0, 1); }, "a | y x z", "moved x y"},
        {"rearrange",
         [](ScheduleList &s) {
             QVERIFY(s.reorder({2, 1, 0}));
         },
         "a | z y x", "moved x z"},
        {"alarm removes an announced item",
         [](ScheduleList &s) {
             const ScheduleList::Change change(s, ScheduleList::Origin::Program);
             s.removeRows({1});
         },
         "a | x z", "completed y", false},
        {"park and restore, nothing between",
         [](ScheduleList &s) { park(s, [](ScheduleList &) {}); }, "a | x y z", "", false},
        {"park, rearrange with the parked item staying first, restore",
         [](ScheduleList &s) {
             park(s, [](ScheduleList &p) { QVERIFY(p.reorder({0, 3, 2, 1})); });
         },
         "a | z y x", "moved x z"},
        {"park, rearrange the parked item down, restore",
         [](ScheduleList &s) {
             park(s, [](ScheduleList &p) { QVERIFY(p.reorder({1, 0, 2, 3})); });
         },
         "x | a y z", "moved a x"},
        {"park, delete a row, restore",
         [](ScheduleList &s) { park(s, [](ScheduleList &p) { p.removeRow(2); }); }, "a | x z",
         "deleted y"},
    };
}

} // namespace

Q_DECLARE_METATYPE(IdRow)

class TestItemIds : public QObject
{
    Q_OBJECT

private:
    FakeClock clock;

    static std::vector<ItemId> ids(const ScheduleList &schedule)
    {
        std::vector<ItemId> result{schedule.activeId()};
        for (int row = 0; row < schedule.pendingCount(); ++row)
            result.push_back(schedule.pendingId(row));
        return result;
    }

    // Also checks what must hold of the ids at every moment: each is issued once, none is
    // missing from an item, and every row is found again by its id.
    static QString places(const ScheduleList &schedule, const QHash<quint64, QString> &names)
    {
        const auto name = [&names](ItemId id) { return names.value(id.value(), "+"); };
        std::set<ItemId> seen;
        QString text = schedule.hasActiveItem() ? name(schedule.activeId()) : QString();
        if (schedule.hasActiveItem()) {
            seen.insert(schedule.activeId());
            if (schedule.pendingRowOf(schedule.activeId()) != -1)
                return "active item found among the rows";
        } else if (schedule.activeId().isValid()) {
            return "an id without an active item";
        }
        text += " |";
        for (int row = 0; row < schedule.pendingCount(); ++row) {
            const ItemId id = schedule.pendingId(row);
            if (!id.isValid() || !seen.insert(id).second)
                return QString("row %1 has no id of its own").arg(row);
            if (schedule.pendingRowOf(id) != row)
                return QString("row %1 is not found by its id").arg(row);
            text += " " + name(id);
        }
        return text;
    }

    static QString describe(const ItemChanges &changes, const QHash<quint64, QString> &names)
    {
        const auto list = [&names](const char *kind, const std::vector<ItemId> &ids) {
            if (ids.empty())
                return QStringList();
            QStringList found;
            for (const ItemId id : ids)
                found.append(names.value(id.value(), "+"));
            found.sort();
            return QStringList{QString("%1 %2").arg(kind, found.join(' '))};
        };
        return (list("added", changes.added) + list("completed", changes.completed) +
                list("deleted", changes.deleted) + list("rewritten", changes.rewritten) +
                list("moved", changes.moved))
            .join("; ");
    }

    // What undo tells of a change taken back: what came goes, what went comes back.
    static QString undone(const ItemChanges &changes, const QHash<quint64, QString> &names)
    {
        ItemChanges back;
        back.added = changes.completed;
        back.added.insert(back.added.end(), changes.deleted.begin(), changes.deleted.end());
        std::sort(back.added.begin(), back.added.end());
        back.deleted = changes.added;
        back.rewritten = changes.rewritten;
        back.moved = changes.moved;
        return describe(back, names);
    }

private slots:
    void everyCommand_data() { addRows(idRows()); }
    void everyCommand()
    {
        QFETCH(IdRow, row);
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"x", "y", "z"}, {}});
        const std::vector<ItemId> before = ids(schedule);
        const QHash<quint64, QString> names{{before[0].value(), "a"},
                                            {before[1].value(), "x"},
                                            {before[2].value(), "y"},
                                            {before[3].value(), "z"}};
        QCOMPARE(places(schedule, names), "a | x y z");

        QSignalSpy told(&schedule, &ScheduleList::itemsChanged);
        QSignalSpy changed(&schedule, &ScheduleList::changed);
        // Told once with every change, and kept to be asked for afterwards.
        const auto takeTold = [&told, &changed] {
            const bool once = told.count() == 1 && changed.count() == 1;
            changed.clear();
            return once ? told.takeFirst().at(0).value<ItemChanges>() : ItemChanges();
        };
        row.command(schedule);
        QCOMPARE(places(schedule, names), row.places);
        if (row.told.isEmpty()) {
            QCOMPARE(told.count(), 0);
            QCOMPARE(changed.count(), 0);
            return;
        }
        const ItemChanges changes = takeTold();
        QCOMPARE(describe(changes, names), row.told);
        QCOMPARE(describe(schedule.lastItemChanges(), names), row.told);
        if (!row.undoable)
            return;

        const std::vector<ItemId> after = ids(schedule);
        QVERIFY(schedule.undo().done);
        QVERIFY(ids(schedule) == before);
        QCOMPARE(describe(takeTold(), names), undone(changes, names));

        // Redone, the new items come back with the ids they were given, and the change is told
        // as it was the first time.
        QVERIFY(schedule.redo().done);
        QVERIFY(ids(schedule) == after);
        QCOMPARE(describe(takeTold(), names), describe(changes, names));
    }

    void readListsGetNewIds()
    {
        ScheduleList schedule(clock);
        QSignalSpy told(&schedule, &ScheduleList::itemsChanged);
        schedule.load({QStringLiteral("a"), {"x", "y"}, {}});
        const std::vector<ItemId> first = ids(schedule);
        schedule.load({QStringLiteral("a"), {"x", "y"}, {}});
        const std::vector<ItemId> second = ids(schedule);
        for (const ItemId id : second)
            QVERIFY(id.isValid() && std::find(first.begin(), first.end(), id) == first.end());
        QCOMPARE(told.count(), 2);
        const ItemChanges changes = told.takeLast().at(0).value<ItemChanges>();
        QVERIFY(changes.replacedAll && changes.added.empty() && changes.deleted.empty());

        ScheduleSnapshot kept = schedule.snapshot();
        schedule.restore(std::move(kept));
        QVERIFY(schedule.pendingId(0) != second[1] && schedule.activeId() != second[0]);
    }

    // Rewriting rows leaves their old texts behind until the store copies the live ones into
    // fresh blocks; the ids, and the rows they are found at, must come through that copy.
    void idsOutliveTheStoreBeingCompacted()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"x", "y", "z"}, {}});
        const std::vector<ItemId> before = ids(schedule);
        QCOMPARE(schedule.pendingRowOf(before[3]), 2);
        for (int round = 0; round < 8; ++round)
            schedule.replaceRow(1, QString(40000, QChar(u'a' + round)));
        QVERIFY(ids(schedule) == before);
        QCOMPARE(schedule.pendingRowOf(before[3]), 2);
        QCOMPARE(schedule.pendingRowOf(before[2]), 1);
        QCOMPARE(schedule.pendingRowOf(ItemId()), -1);
    }
};

QTEST_GUILESS_MAIN(TestItemIds)
#include "tst_itemids.moc"
