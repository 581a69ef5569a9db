#include "gui/platform/QtUserDialogs.h"

#include "gui/platform/FileDialogColumns.h"
#include "gui/platform/NameOnlyIconProvider.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace {

const QChar ellipsis(0x2026);

// The widest a box may grow before Qt breaks its lines anywhere, Qt's own rule.
int widestBox(const QRect &screen)
{
    return screen.width() <= 1024 ? screen.width() : qMin(screen.width() - 480, 1000);
}

// A box measures every character of its text when it is laid out; a line of some megabytes kept
// the program busy for a minute. The box therefore shows what fits on the screen: every line at
// most maxWidth wide, cut with "…", and at most maxLines lines, the last of them "…" when lines
// are left off. The caller's text itself stays as it is.
QString fittedText(const QString &text, const QFontMetrics &metrics, int maxWidth, int maxLines)
{
    // No character is narrower than a pixel, so a longer line cannot fit whatever it holds.
    const qsizetype widestLine = maxWidth;
    QStringList lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        if (lines.size() == maxLines) {
            lines.last() = ellipsis;
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        // The CR of a CR LF break is kept as it came, but takes no room.
        const bool cr = line.endsWith(QLatin1Char('\r'));
        if (cr)
            line.chop(1);
        QString shown;
        if (line.size() > widestLine) {
            shown = metrics.elidedText(line.left(widestLine).toString(), Qt::ElideRight, maxWidth);
            if (!shown.endsWith(ellipsis))
                shown = line.left(widestLine - 1).toString() + ellipsis;
        } else {
            shown = metrics.elidedText(line.toString(), Qt::ElideRight, maxWidth);
        }
        lines.append(cr ? shown + QLatin1Char('\r') : shown);
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

// Room for a title in the window manager's title bar: its text, a little wider than ours since
// title fonts are often bold, and the icon and the three buttons beside it.
int titleRoom(const QString &title, const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) * 6 / 5 + 5 * metrics.height() + 24;
}

// The box grows to the size its lines and title need instead of breaking authored lines at Qt's
// preferred width. Qt sizes the box by its layout's minimum width, which these spacers raise.
void widenFor(QMessageBox &box, QLabel *label, const QString &shownText)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid || !label)
        return;
    const QFontMetrics metrics = label->fontMetrics();
    int lineWidth = 0;
    for (const QString &line : shownText.split(QLatin1Char('\n')))
        lineWidth = qMax(lineWidth, metrics.horizontalAdvance(line));
    const QMargins labelMargins = label->contentsMargins();
    lineWidth += labelMargins.left() + labelMargins.right() + 2 * label->margin() + 2;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    const int spacerRow = grid->rowCount();
    grid->addItem(new QSpacerItem(lineWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  spacerRow, column);
    const QMargins margins = grid->contentsMargins();
    const int titleWidth =
        titleRoom(box.windowTitle(), box.font()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  spacerRow + 1, 0, 1, grid->columnCount());
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    case MessageButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace

MessageButton QtUserDialogs::showMessage(const MessageRequest &request)
{
    QMessageBox box(toQt(request.icon), request.title, QString(), QMessageBox::NoButton, m_parent);
    // Texts carry paths and item titles as the user wrote them; markup in them is just text.
    box.setTextFormat(Qt::PlainText);
    const QScreen *screen =
        m_parent && m_parent->screen() ? m_parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
    // Room for the icon, the margins and the spacing beside the text.
    const int maxLineWidth = qMax(100, widestBox(area) - box.iconPixmap().width() - 100);
    const int maxLines = qMax(1, (area.height() - 200) / metrics.lineSpacing());
    const QString shown = fittedText(request.text, metrics, maxLineWidth, maxLines);
    box.setText(shown);
    for (MessageButton b :
         {MessageButton::Yes, MessageButton::No, MessageButton::Ok, MessageButton::Cancel}) {
        if (request.buttons.testFlag(b))
            box.addButton(toQt(b));
    }
    box.setDefaultButton(toQt(request.defaultButton));
    // The close box answers like the button that backs out of the question.
    if (request.buttons.testFlag(MessageButton::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (request.buttons.testFlag(MessageButton::No))
        box.setEscapeButton(QMessageBox::No);
    widenFor(box, label, shown);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    case QMessageBox::Ok:
        return MessageButton::Ok;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    default:
        return MessageButton::None;
    }
}

QString QtUserDialogs::chooseFile(const FileDialogRequest &request)
{
    // Declared first: the dialog uses it until its very end.
    NameOnlyIconProvider icons;
    QFileDialog dialog(m_parent, request.title);
    // The program's own dialog, so that the icons are surely the ones above; a folder's own
    // icon would be one more file to read.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&icons);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The commands ask their own overwrite question, worded their way.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A folder is where the dialog opens; a file is offered by name in its folder.
    if (QFileInfo(request.initialPath).isDir())
        dialog.setDirectory(request.initialPath);
    else if (!request.initialPath.isEmpty())
        dialog.selectFile(request.initialPath);
    FileDialogColumns::fitToContents(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
