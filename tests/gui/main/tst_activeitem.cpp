#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Longer than the box is wide, so that only one end of it can be seen.
QString longItem(const QString &head)
{
    return head + QStringLiteral("　") + QString(300, u'長');
}
} // namespace

// The active item box shows the start of the item, where its time prefix stands, whichever
// command put the item there.
class TestActiveItem : public QObject
{
    Q_OBJECT

private slots:
    void newActiveItemShowsItsStart_data()
    {
        QTest::addColumn<QString>("entry"); // empty: the start-up's own reading
        QTest::addColumn<QString>("wantHead");
        QTest::newRow("opened at start-up") << ""
                                            << "9時0分";
        QTest::newRow("completed") << MenuName::kanryou << "10時0分";
        QTest::newRow("postponed") << MenuName::atomawashi << "10時0分";
        QTest::newRow("held") << MenuName::horyuu << "10時0分";
    }
    void newActiveItemShowsItsStart()
    {
        QFETCH(QString, entry);
        QFETCH(QString, wantHead);
        GuiFixture fx;
        fx.writeFile(QStringLiteral("yotei.txt"),
                     cp932(longItem("9時0分") + "\r\n" + longItem("10時0分") + "\r\n"));
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        if (!entry.isEmpty())
            fx.trigger(entry);
        QLineEdit *text2 = activeBox(window);
        QVERIFY(text2->text().startsWith(wantHead));
        // The box scrolls to its cursor: at the start, the prefix is what shows.
        QCOMPARE(text2->cursorPosition(), 0);
        QVERIFY(!text2->hasSelectedText());
    }

    // The box is as wide as the window: the item is whole in its tooltip, whatever made it the
    // active one or changed it, and shown as it is written.
    void activeItemIsWholeInTheTooltip()
    {
        GuiFixture fx;
        fx.writeFile(QStringLiteral("yotei.txt"),
                     cp932(longItem("9時0分") + "\r\n" + longItem("10時0分") + "\r\n"));
        QVERIFY(fx.start());
        QLineEdit *text2 = activeBox(*fx.window);
        QCOMPARE(text2->toolTip(), longItem("9時0分"));
        fx.trigger(MenuName::kanryou);
        QCOMPARE(text2->toolTip(), longItem("10時0分"));
        QTest::keyClicks(text2, QStringLiteral("<b>"));
        QCOMPARE(text2->toolTip(), "<b>" + longItem("10時0分"));
        QCOMPARE(shownToolTip(text2), text2->toolTip());
    }

    // Typing in the box edits the item where the user types; the cursor is not sent back.
    void editingTheBoxKeepsTheCursor()
    {
        GuiFixture fx;
        fx.writeFile(QStringLiteral("yotei.txt"), "abc\r\n");
        QVERIFY(fx.start());
        QLineEdit *text2 = activeBox(*fx.window);
        text2->setCursorPosition(3);
        QTest::keyClicks(text2, QStringLiteral("de"));
        QCOMPARE(fx.window->schedule().active(), QStringLiteral("abcde"));
        QCOMPARE(text2->cursorPosition(), 5);
    }
};

QTEST_MAIN(TestActiveItem)
#include "tst_activeitem.moc"
