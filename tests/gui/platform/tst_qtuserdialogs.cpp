#include "core/texts/HelpTexts.h"
#include "gui/platform/QtUserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a box showed, taken while it is open; then the box is closed.
struct ShownBox
{
    bool found = false;
    qint64 appearedAfterMs = -1;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
    int labelWidth = 0;
    QFontMetrics metrics{QFont()};
};

ShownBox showAndLook(const QString &title, const QString &text)
{
    ShownBox seen;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.found = true;
        seen.appearedAfterMs = clock.elapsed();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.size = box->frameGeometry().size();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.labelWidth = label->contentsRect().width();
        seen.metrics = label->fontMetrics();
        box->accept();
    });
    QtUserDialogs dialogs;
    dialogs.inform(title, text);
    return seen;
}

// Names of the files in folder that were opened or read since the watch began.
QStringList openedFiles(int watch)
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            if (!(event->mask & IN_ISDIR) && event->len > 0)
                names << QString::fromLocal8Bit(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    names.removeDuplicates();
    return names;
}

} // namespace

class TestQtUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A path may hold anything; a box shows it as text and never as markup that loads images.
    void messageBoxesShowPlainText()
    {
        const QString text = QStringLiteral("現在、/tmp/<h1>x<img src=x.png></h1>.txtを編集中");
        const ShownBox seen = showAndLook(QStringLiteral("リスト名"), text);
        QVERIFY(seen.found);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, text);
    }

    void longTextsAppearAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line of four million characters") << QString(4'000'000, QChar(0x3042));
        QTest::newRow("two hundred thousand lines") << QStringLiteral("line\r\n").repeated(200'000);
    }

    // The box shows the beginning of the text, as much as fits on the screen, and "…" where it
    // leaves the rest off.
    void longTextsAppearAtOnce()
    {
        QFETCH(QString, text);
        const ShownBox seen = showAndLook(QStringLiteral("今日のイベント通知"), text);
        QVERIFY(seen.found);
        QVERIFY2(seen.appearedAfterMs < 1000, qPrintable(QString::number(seen.appearedAfterMs)));
        QVERIFY(seen.text.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(seen.text.chopped(1)));
        QVERIFY(seen.text.size() > 20);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(seen.size.width() <= screen.width());
        QVERIFY(seen.size.height() <= screen.height());
    }

    void boxesFitTitleAndLines_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        for (const HelpTexts::Topic &topic : HelpTexts::helpTopics())
            QTest::newRow(qPrintable(topic.title)) << topic.title << topic.text;
        QTest::newRow("random pick") << QStringLiteral("ランダム選出") << QStringLiteral("A");
        QTest::newRow("item count")
            << QStringLiteral("予定の数をカウント") << QStringLiteral("5項目");
    }

    // No authored line is broken in two, and the title bar has room for the title beside the
    // window manager's icon and buttons.
    void boxesFitTitleAndLines()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        const ShownBox seen = showAndLook(title, text);
        QVERIFY(seen.found);
        QCOMPARE(seen.text, text);
        for (const QString &line : text.split(QStringLiteral("\r\n")))
            QVERIFY2(seen.metrics.horizontalAdvance(line) <= seen.labelWidth, qPrintable(line));
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY(seen.size.width() >= QFontMetrics(bold).horizontalAdvance(title) + 100);
    }

    // Qt's own icons read a file whose name tells nothing about its type; a file of /proc such
    // as kmsg blocks that read for good. The dialog lists such a folder without opening a file.
    void fileDialogOpensNoFile()
    {
        QTemporaryDir folder;
        for (const QString name : {"kmsg", "data"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600) == 0);
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(),
                                  IN_OPEN | IN_ACCESS) >= 0);

        bool listed = false;
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *model = dialog->findChild<QFileSystemModel *>();
            // Listed, and every file's type known, which is when the icons have been chosen.
            listed = model && QTest::qWaitFor([&] {
                         const QModelIndex root = model->index(folder.path());
                         int typed = 0;
                         for (int row = 0; row < model->rowCount(root); ++row)
                             typed += !model->type(model->index(row, 0, root)).isEmpty();
                         return typed >= 2;
                     });
            QTest::qWait(200);
            dialog->reject();
        });
        QtUserDialogs dialogs;
        const QString chosen =
            dialogs.chooseFile({FileDialogRequest::Mode::Open, QStringLiteral("開く"), QString(),
                                QString(), folder.path()});

        QVERIFY(listed);
        QCOMPARE(chosen, QString());
        QCOMPARE(openedFiles(watch), QStringList());
        close(watch);
    }

    // The detail view's columns are as wide as their widest entry once the folder is listed, a
    // long Japanese name and its type included, and all are in view: the dialog widens within the
    // screen. A folder the dialog had listed before and is entered again is fitted the same.
    void fileDialogColumnsFitTheirEntries()
    {
        QTemporaryDir folder;
        for (const QString name :
             {"１１月１３日のアルバイトと買い物の予定リスト.txt", "平日.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(12345, 'a'));
        }
        const QString below = folder.filePath(QStringLiteral("下"));
        QVERIFY(QDir(folder.path()).mkdir(below));

        QStringList cutOnFirstListing;
        QStringList cutWhenEnteredAgain;
        bool onScreen = false;
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            // The tree view keeps its measure of a column protected; the item view's is public.
            const QAbstractItemView *view = tree;
            QHeaderView *header = tree->header();
            // What is cut, once the folder's three entries are listed; nothing when all fits.
            const auto cut = [view, header] {
                QStringList found;
                if (view->model()->rowCount(view->rootIndex()) != 3)
                    return QStringList{QStringLiteral("not listed")};
                int total = 0;
                for (int column = 0; column < header->count(); ++column) {
                    if (header->isSectionHidden(column))
                        continue;
                    total += header->sectionSize(column);
                    if (header->sectionSize(column) < view->sizeHintForColumn(column))
                        found << QStringLiteral("column %1: %2 of %3")
                                     .arg(column)
                                     .arg(header->sectionSize(column))
                                     .arg(view->sizeHintForColumn(column));
                }
                if (total > view->viewport()->width())
                    found << QStringLiteral("%1 in a view of %2")
                                 .arg(total)
                                 .arg(view->viewport()->width());
                return found;
            };
            if (!QTest::qWaitFor([&] { return cut().isEmpty(); }))
                cutOnFirstListing = cut();
            dialog->setDirectory(below);
            QTest::qWait(100);
            // Cut by hand, as a state left from an earlier dialog would have them.
            for (int column = 0; column < header->count(); ++column)
                header->resizeSection(column, 20);
            dialog->setDirectory(folder.path());
            if (!QTest::qWaitFor([&] { return cut().isEmpty(); }))
                cutWhenEnteredAgain = cut();
            onScreen = dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
            dialog->reject();
        });
        QtUserDialogs dialogs;
        dialogs.chooseFile({FileDialogRequest::Mode::Open, QStringLiteral("開く"),
                            QStringLiteral("テキストファイル(*.txt)"), QString(), folder.path()});

        QCOMPARE(cutOnFirstListing, QStringList());
        QCOMPARE(cutWhenEnteredAgain, QStringList());
        QVERIFY(onScreen);
    }
};

QTEST_MAIN(TestQtUserDialogs)
#include "tst_qtuserdialogs.moc"
