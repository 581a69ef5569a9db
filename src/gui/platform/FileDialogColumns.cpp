#include "gui/platform/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

void fitColumns(QFileDialog &dialog, QTreeView &view)
{
    // A folder not listed yet would shrink every column to its heading, to grow again a moment
    // later.
    QHeaderView *header = view.header();
    if (!view.model() || view.model()->rowCount(view.rootIndex()) == 0 || header->count() == 0)
        return;
    // The list mode shows the names alone: the dialog keeps its width for it.
    const QScreen *screen = dialog.screen();
    const bool mayWiden = view.isVisible() && screen;
    const QRect free = mayWiden ? screen->availableGeometry() : QRect();
    const QRect frame = dialog.frameGeometry();
    const int border = frame.width() - dialog.width();
    const int shown = view.viewport()->width();
    // As wide as the view can become with the dialog as wide as the screen.
    const int reach = shown + std::max(0, free.width() - frame.width());

    // The tree view keeps its own measure protected; the item view's is the same, and public.
    const QAbstractItemView &items = view;
    QList<int> wanted(header->count(), 0);
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        wanted[column] = std::max(items.sizeHintForColumn(column), header->sectionSizeHint(column));
        if (column > 0)
            others += wanted[column];
    }
    // A very long name does not push the other columns out of reach: it takes what they leave,
    // or the width it has if that is more.
    wanted[0] = std::min(wanted[0], std::max(reach - others, header->sectionSize(0)));
    int total = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        header->resizeSection(column, wanted[column]);
        total += wanted[column];
    }

    const int width = std::min(dialog.width() + total - shown, free.width() - border);
    if (!mayWiden || width <= dialog.width())
        return;
    // Widened on both sides, so that it stays centred over the window that opened it, as far
    // as the screen's edges allow.
    const int left = std::max(free.left(), std::min(frame.left() - (width - dialog.width()) / 2,
                                                    free.right() + 1 - width - border));
    dialog.resize(width, dialog.height());
    dialog.move(left, frame.top());
}

} // namespace

void FileDialogColumns::fitToContents(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!view || !model)
        return;
    // Every entry of a folder is in the model when it says the folder is loaded; it says so again
    // when the folder is entered anew.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view,
                     [&dialog, view] { fitColumns(dialog, *view); });
}
