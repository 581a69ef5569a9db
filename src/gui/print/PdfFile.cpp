#include "gui/print/PdfFile.h"

#include "core/lists/FileErrorText.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

namespace PdfFile {

namespace {
FileResult<> failed(const QString &path, const QString &reason)
{
    return FileResult<>::failure(FileErrorText::writeFailure(path, reason));
}
} // namespace

FileResult<> write(const QString &path, const QPageLayout &layout, int dotsPerInch,
                   const QString &title, const std::function<void(QPainter &)> &draw)
{
    if (QFileInfo(path).isDir())
        return failed(path, FileErrorText::reason(EISDIR, QString()));
    QSaveFile file(path);
    // A file the user may write in a folder he may not cannot get its temporary file beside it;
    // it is then written in place rather than not at all.
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(path, FileErrorText::reason(errno, file.errorString()));

    errno = 0;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return failed(path, FileErrorText::reason(errno, file.errorString()));
        }
        draw(painter);
        // The document is finished here; its last bytes go to the file now.
        painter.end();
    }
    if (file.error() != QFileDevice::NoError) {
        const QString reason = FileErrorText::reason(errno, file.errorString());
        file.cancelWriting();
        return failed(path, reason);
    }
    if (!file.commit())
        return failed(path, FileErrorText::reason(errno, file.errorString()));
    return FileResult<>::success();
}

} // namespace PdfFile
