#include "QtUserDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestQtUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A path may hold anything; a box shows it as text and never as markup that loads images.
    void messageBoxesShowPlainText()
    {
        QtUserDialogs dialogs;
        const QString text = QStringLiteral("現在、/tmp/<h1>x<img src=x.png></h1>.txtを編集中");
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            format = box->textFormat();
            shown = box->text();
            box->accept();
        });
        dialogs.inform(QStringLiteral("リスト名"), text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestQtUserDialogs)
#include "tst_qtuserdialogs.moc"
