/*
 * Checks AppendMerge, which merges our list's items and memo into the lines of an existing target
 * file: readTarget takes the target's lines apart and compose writes our items first, then the
 * target's non-blank items, then the memo section holding our memo ahead of the target's, all
 * joined with CR LF. markerItemSurvivesReading reads such a merge back through ListFile::parse to
 * show that an item equal to the marker stays an item.
 */
#include "core/lists/AppendMerge.h"
#include "core/lists/ListFile.h"

#include <QTest>

class TestAppendMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void markerItemSurvivesReading();
};

void TestAppendMerge::merge_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("targetLines");
    QTest::addColumn<QString>("expected");

    QTest::newRow("items and memo on both sides: ours first")
        << QStringList{"a", "b"} << QString("m1\r\n\r\nm2")
        << QStringList{"x", "y", "", "/memo", "t1", "", "t2"}
        << QString("a\r\nb\r\nx\r\ny\r\n\r\n/memo\r\nm1\r\n\r\nm2\r\nt1\r\n\r\nt2\r\n");
    // Blank target items (a tab, spaces, an empty line) are skipped, while a non-blank one keeps
    // the whitespace around it.
    QTest::newRow("target items kept as written, blank ones skipped")
        << QStringList{"a"} << QString() << QStringList{"\t", "  ", "\tx ", "", "y"}
        << QString("a\r\n\tx \r\ny\r\n\r\n\r\n");
    QTest::newRow("target with only a memo, we have one too")
        << QStringList{"a"} << QString("m") << QStringList{"/memo", "t"}
        << QString("a\r\n\r\n\r\n/memo\r\nm\r\nt\r\n");
    QTest::newRow("target with only a memo, we have none")
        << QStringList{"a", "b"} << QString() << QStringList{"/memo", "t"}
        << QString("a\r\nb\r\n\r\n\r\n/memo\r\nt\r\n");
    QTest::newRow("our memo onto a target without one")
        << QStringList{"a"} << QString("m") << QStringList{"x"}
        << QString("a\r\nx\r\n\r\n/memo\r\nm\r\n\r\n");
    QTest::newRow("empty target file")
        << QStringList{"a"} << QString() << QStringList{} << QString("a\r\n\r\n\r\n\r\n");
    // Empty lines right after the target's marker go; later empty lines and a line of spaces stay
    // in the memo.
    QTest::newRow("target memo: leading empty lines dropped, later ones and spaces kept")
        << QStringList{"a"} << QString() << QStringList{"/memo", "", "", "  ", "", "t"}
        << QString("a\r\n\r\n\r\n/memo\r\n  \r\n\r\nt\r\n");
    // " /memo" is not the exact marker, so it stays an item; the second exact marker is dropped
    // and t1 and t2 join one memo.
    QTest::newRow("second marker dropped, a marker with spaces is an item")
        << QStringList{"a"} << QString() << QStringList{" /memo", "/memo", "t1", "/memo", "t2"}
        << QString("a\r\n /memo\r\n\r\n/memo\r\nt1\r\nt2\r\n");
    // Our item equal to the marker is written with a trailing space, so a reader does not take it
    // for the marker.
    QTest::newRow("our item that reads like the marker stays an item")
        << QStringList{"/memo", "b"} << QString("m") << QStringList{"x"}
        << QString("/memo \r\nb\r\nx\r\n\r\n/memo\r\nm\r\n\r\n");
}

void TestAppendMerge::markerItemSurvivesReading()
{
    const QString merged =
        AppendMerge::compose({"/memo", "b"}, "m", AppendMerge::readTarget({"x"}));
    // Split on CR LF, the line ending compose writes.
    const ListFileData data = ListFile::parse(merged.split(QStringLiteral("\r\n")));
    // parse cleans the item, so the space compose added is gone again.
    QCOMPARE(data.active, "/memo");
    QCOMPARE(data.pending, (QStringList{"b", "x"}));
    // Only the start is checked, since the merge's trailing empty lines may stay in the memo as
    // parse keeps them.
    QVERIFY(data.memo.startsWith("m"));
}

void TestAppendMerge::merge()
{
    QFETCH(QStringList, items);
    QFETCH(QString, memo);
    QFETCH(QStringList, targetLines);
    QFETCH(QString, expected);

    QCOMPARE(AppendMerge::compose(items, memo, AppendMerge::readTarget(targetLines)), expected);
}

QTEST_APPLESS_MAIN(TestAppendMerge)
#include "tst_appendmerge.moc"
