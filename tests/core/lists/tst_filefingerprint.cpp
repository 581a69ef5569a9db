#include "TestFiles.h"
#include "TestRows.h"
#include "core/lists/ContentHash.h"
#include "core/lists/FileFingerprint.h"
#include "core/lists/ListFile.h"
#include "core/lists/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

const QByteArray listBytes =
    cp932(QStringLiteral("朝の会議\r\n資料を送る\r\n\r\n/memo\r\nメモ\r\n"));
// The same length, other bytes: what a rewrite that only changes a letter leaves.
const QByteArray sameLengthBytes =
    cp932(QStringLiteral("朝の会議\r\n資料を送れ\r\n\r\n/memo\r\nメモ\r\n"));

bool setModified(const QString &path, qint64 nanoseconds)
{
    const timespec times[2] = {{0, UTIME_OMIT},
                               {time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

qint64 modifiedOf(const QString &path)
{
    return FileFingerprint::Stamp::of(path)->modified;
}

// Rewrites the file where it lies, as an editor saving in place does; keepTime puts its
// modification time back afterwards, as copying tools that keep times do.
bool rewriteInPlace(const QString &path, const QByteArray &bytes, bool keepTime)
{
    const qint64 before = modifiedOf(path);
    return putBytes(path, bytes) && (!keepTime || setModified(path, before));
}

// Writes a new file beside it and renames it over the old one, as synchronising tools do.
bool replaceByRename(const QString &path, const QByteArray &bytes, bool keepTime)
{
    const qint64 before = modifiedOf(path);
    const QString fresh = path + QStringLiteral(".fresh");
    return putBytes(fresh, bytes) && (!keepTime || setModified(fresh, before)) &&
           ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

struct ChangeRow
{
    QString name;
    // What another program does to the file after the list was read from it.
    std::function<bool(const QString &path)> change;
    FileFingerprint::Change expected;
};

QList<ChangeRow> changeRows()
{
    using Change = FileFingerprint::Change;
    return {
        {"left alone", [](const QString &) { return true; }, Change::None},
        {"touched: same bytes, new time",
         [](const QString &path) { return setModified(path, modifiedOf(path) + 5000000000); },
         Change::None},
        {"rewritten in place, same length",
         [](const QString &path) { return rewriteInPlace(path, sameLengthBytes, false); },
         Change::Rewritten},
        {"rewritten in place, same length, time put back",
         [](const QString &path) { return rewriteInPlace(path, sameLengthBytes, true); },
         Change::Rewritten},
        {"rewritten in place with the same bytes",
         [](const QString &path) { return rewriteInPlace(path, listBytes, false); }, Change::None},
        {"grown", [](const QString &path) { return putBytes(path, listBytes + "x\r\n"); },
         Change::Rewritten},
        {"replaced by rename, same length, time put back",
         [](const QString &path) { return replaceByRename(path, sameLengthBytes, true); },
         Change::Rewritten},
        {"replaced by rename with the same bytes",
         [](const QString &path) { return replaceByRename(path, listBytes, false); }, Change::None},
        {"removed", [](const QString &path) { return QFile::remove(path); }, Change::Removed},
    };
}

// The two ways a list is read (decoded as it streams in, or read whole when it may be UTF-8) and
// the way it is written, each giving what it saw of the file.
struct SourceRow
{
    QString name;
    std::function<std::optional<FileFingerprint>(const QString &path)> fingerprintOf;
};

QList<SourceRow> sourceRows()
{
    return {
        {"read as code page 932",
         [](const QString &path) {
             putBytes(path, listBytes);
             return ListFile::load(path).fingerprint;
         }},
        {"read as UTF-8",
         [](const QString &path) {
             putBytes(path, QStringLiteral("朝の会議\r\n資料を送る\r\n").toUtf8());
             return ListFile::load(path).fingerprint;
         }},
        {"written",
         [](const QString &path) {
             putBytes(path, "old\r\n");
             const TextFile::Written written =
                 TextFile::write(path, QStringLiteral("朝の会議\r\n"));
             return written.ok() ? written.value() : std::nullopt;
         }},
    };
}

} // namespace

Q_DECLARE_METATYPE(ChangeRow)
Q_DECLARE_METATYPE(SourceRow)

class TestFileFingerprint : public QObject
{
    Q_OBJECT

private slots:
    void readingAndWritingTakeTheFilesFingerprint_data() { addRows(sourceRows()); }
    void readingAndWritingTakeTheFilesFingerprint();
    void changesByAnotherProgram_data() { addRows(changeRows()); }
    void changesByAnotherProgram();
    void hashDoesNotDependOnHowBytesArrive_data();
    void hashDoesNotDependOnHowBytesArrive();
    void hashTellsBytesApart();
};

void TestFileFingerprint::readingAndWritingTakeTheFilesFingerprint()
{
    QFETCH(SourceRow, row);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));

    const std::optional<FileFingerprint> seen = row.fingerprintOf(path);

    QVERIFY(seen);
    QCOMPARE(seen, FileFingerprint::take(path));
}

void TestFileFingerprint::changesByAnotherProgram()
{
    QFETCH(ChangeRow, row);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QVERIFY(putBytes(path, listBytes));
    const std::optional<FileFingerprint> read = ListFile::load(path).fingerprint;
    QVERIFY(read);
    // Another program comes later than the file's clock can tell apart.
    QThread::msleep(20);

    QVERIFY(row.change(path));

    const FileFingerprint::Comparison found = read->compareWith(path);
    QCOMPARE(found.change, row.expected);
    QCOMPARE(found.seen, FileFingerprint::Stamp::of(path));
    if (row.expected == FileFingerprint::Change::None) {
        // Kept in place of the old one, it stands for the file as it is now.
        QCOMPARE(found.current, FileFingerprint::take(path));
        QCOMPARE(found.current.compareWith(path).change, FileFingerprint::Change::None);
    }
}

void TestFileFingerprint::hashDoesNotDependOnHowBytesArrive_data()
{
    QTest::addColumn<int>("pieceSize");
    for (const int size : {1, 7, 31, 32, 33, 64, 1000, 4099})
        QTest::addRow("pieces of %d", size) << size;
}

void TestFileFingerprint::hashDoesNotDependOnHowBytesArrive()
{
    QFETCH(int, pieceSize);
    QByteArray bytes(10007, Qt::Uninitialized);
    QRandomGenerator random(42);
    for (char &byte : bytes)
        byte = char(random.bounded(256));

    ContentHash hash;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        hash.add(
            QByteArrayView(bytes).sliced(at, std::min<qsizetype>(pieceSize, bytes.size() - at)));

    QCOMPARE(hash.result(), ContentHash::of(bytes));
}

void TestFileFingerprint::hashTellsBytesApart()
{
    QByteArray bytes(1000, 'a');
    const quint64 original = ContentHash::of(bytes);
    // One bit anywhere, in the stripes or in the tail short of one, and a byte more or less.
    for (const qsizetype at : {qsizetype(0), qsizetype(31), qsizetype(500), qsizetype(999)}) {
        QByteArray changed = bytes;
        changed[at] = char(changed[at] ^ 1);
        QVERIFY2(ContentHash::of(changed) != original, qPrintable(QString::number(at)));
    }
    QVERIFY(ContentHash::of(bytes + '\0') != original);
    QVERIFY(ContentHash::of(bytes.chopped(1)) != original);
    QVERIFY(ContentHash::of(QByteArray()) != ContentHash::of(QByteArray(1, '\0')));
}

QTEST_MAIN(TestFileFingerprint)
#include "tst_filefingerprint.moc"
