#include "gui/print/PrintPreviewWindow.h"

#include "core/geometry/Twips.h"
#include "core/print/PageComposition.h"
#include "core/print/PageText.h"
#include "gui/platform/AccessibleRole.h"
#include "gui/platform/FixedDialogFrame.h"
#include "gui/print/PainterSurface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

PrintPreviewWindow::PrintPreviewWindow(QWidget *parent, const QSizeF &printableTwips)
    : QDialog(parent), m_printableTwips(printableTwips)
{
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::Shown);
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("ZUMok -印刷プレビュー-"));
    setModal(true);

    const QScreen *screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        m_dpi = screen->logicalDotsPerInchX();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QSize pagePixels(std::max(1, Twips::toPixels(printableTwips.width(), m_dpi)),
                           std::max(1, Twips::toPixels(printableTwips.height(), m_dpi)));
    // Drawn once at the screen's own pixel density; repainting only shows it again.
    m_page = QImage(pagePixels * ratio, QImage::Format_RGB32);
    m_page.setDevicePixelRatio(ratio);
    m_page.fill(Qt::white);

    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("page"));
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setFixedSize(pagePixels);
    m_scroll = new QScrollArea(this);
    // A picture of the printout to a screen reader, not an unnamed container.
    AccessibleRole::set(m_scroll, QAccessible::Graphic);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_view);
    m_scroll->setAccessibleName(QStringLiteral("印刷イメージ"));
    {
        QPalette white = m_scroll->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_scroll->setPalette(white);
        m_scroll->viewport()->setPalette(white);
        setPalette(white);
    }
    m_scroll->setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    // At full size where the screen allows, else as large as its free area; the page then
    // scrolls. The frame around the inner area is that of the window that opens the preview.
    QSize inner = pagePixels;
    if (screen) {
        const QSize frame =
            parent ? parent->frameGeometry().size() - parent->geometry().size() : QSize();
        const QSize room = screen->availableGeometry().size() - frame;
        // A scroll bar across one side takes room the page would need on the other.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (pagePixels.height() > room.height())
            inner.rwidth() += bar;
        if (pagePixels.width() > room.width())
            inner.rheight() += bar;
        inner = inner.boundedTo(room);
    }
    setFixedSize(inner);
    m_view->setPixmap(QPixmap::fromImage(m_page));
}

void PrintPreviewWindow::compose(const PrintSettings &settings, const ItemTexts &items)
{
    m_page.fill(Qt::white);
    {
        QPainter painter(&m_page);
        // The picture is the printable area: below it nothing shows.
        PainterSurface surface(painter, m_printableTwips, m_dpi, m_printableTwips.height());
        PageText text(surface);
        PageComposition::compose(text, settings, items);
        // The page's words for a screen reader, read out with the picture.
        m_scroll->setAccessibleDescription(text.lines().join(QLatin1Char('\n')));
    }
    m_view->setPixmap(QPixmap::fromImage(m_page));
}

void PrintPreviewWindow::placeAt(int top)
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    const QRect room = screen->availableGeometry();
    // Not shown yet, so without a frame of its own: it gets one like the dialog's.
    QSize outer = size();
    if (parentWidget())
        outer += parentWidget()->frameGeometry().size() - parentWidget()->geometry().size();
    const int left = whole.x() + whole.width() / 2 - outer.width() / 2;
    // The top of the dialog unless that would push the window below the screen's free area.
    const int bottomRoom = room.bottom() + 1 - outer.height();
    move(left, std::max(room.top(), std::min(top, bottomRoom)));
}
