/*
 * Five labels inside one focusable widget that owns the displayed rating. m_rating changes only
 * through showRating; clicks, digit keys and arrow keys only emit rated, so what is shown depends
 * on the receiver calling showRating back. Each label carries its own palette, repainted whenever
 * the rating or the group's palette changes, and the group paints only the focus frame.
 */
#include "gui/arrange/RatingGroup.h"

#include "gui/arrange/RatingAccessible.h"
#include "gui/platform/GothicFont.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// &HFF8080 in the dialog's BGR notation.
const QColor chosenBackground(128, 128, 255);
const QColor chosenText(Qt::white);
} // namespace

RatingGroup::RatingGroup(const QString &name, QWidget *parent) : QWidget(parent)
{
    // The static initialiser installs the accessibility factory once per process, when the first
    // group is built.
    static const bool accessibleOnce = [] {
        QAccessible::installFactory(&RatingAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleOnce);
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // At least 2 pixels, so the focus frame has room even where the style reports less.
    m_margin = qMax(2, style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this));
    auto *squares = new QHBoxLayout(this);
    squares->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
    squares->setSpacing(0);
    const QFont font = GothicFont(14.25, true);
    // Squares as tall as the text.
    const int side = QFontMetrics(font).height();
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::number(i + 1), this);
        label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setFixedSize(side, side);
        label->installEventFilter(this);
        squares->addWidget(label);
        m_squares[std::size_t(i)] = label;
    }
}

void RatingGroup::showRating(int rating)
{
    // Screen readers hear only real changes, while the squares are repainted on every call.
    const bool changed = m_rating != rating;
    m_rating = rating;
    if (changed) {
        QAccessibleValueChangeEvent said(this, rating);
        QAccessible::updateAccessibility(&said);
    }
    paintSquares();
}

void RatingGroup::paintSquares()
{
    // The squares that are not chosen take the dialog's own pair of colours: a fixed black would
    // vanish on a dark desktop's background.
    const QColor background = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    for (int i = 0; i < 5; ++i) {
        QLabel *label = m_squares[std::size_t(i)];
        // The initial m_rating of 0 matches no square, so none is chosen until showRating gives a
        // rating.
        const bool chosen = i + 1 == m_rating;
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, chosen ? chosenBackground : background);
        colours.setColor(QPalette::WindowText, chosen ? chosenText : text);
        label->setPalette(colours);
    }
}

void RatingGroup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The squares' colours are set on them, so a palette changed while the dialog is open (the
    // desktop switched to dark) does not reach them by itself.
    if (event->type() == QEvent::PaletteChange)
        paintSquares();
}

bool RatingGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < 5; ++i) {
            QLabel *label = m_squares[std::size_t(i)];
            if (watched == label && mouse->button() == Qt::LeftButton &&
                label->rect().contains(mouse->position().toPoint())) {
                emit rated(i + 1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RatingGroup::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is masked off so number-pad digits and arrows count as plain keys.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && key >= Qt::Key_1 && key <= Qt::Key_5) {
        // Qt's digit key codes are consecutive, so Key_3 minus Key_0 gives 3.
        emit rated(key - Qt::Key_0);
        return;
    }
    if (plain && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // At 5, Right gives 6 and is ignored; from the initial 0, Right gives 1 while Left gives
        // -1 and is ignored.
        const int rating = m_rating + (key == Qt::Key_Left ? -1 : 1);
        if (rating >= 1 && rating <= 5)
            emit rated(rating);
        return;
    }
    // Enter, Escape and the mnemonics belong to the dialog.
    QWidget::keyPressEvent(event);
}

void RatingGroup::paintEvent(QPaintEvent *)
{
    // Only the frame is drawn here; the labels paint the squares themselves.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void RatingGroup::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus frame appears now.
    update();
}

void RatingGroup::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Repaints so the focus frame goes.
    update();
}
