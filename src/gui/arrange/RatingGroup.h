#pragma once

#include <QWidget>
#include <array>

class QLabel;

// One rating row's five squares "1" … "5", side by side without a gap, and one stop of the Tab
// key: a click on a square or the digits 1 to 5 choose a rating, Left and Right step it. While the
// row has the keyboard focus a focus frame stands around its squares. A screen reader sees a
// slider from 1 to 5 named by the row's caption (RatingAccessible).
class RatingGroup : public QWidget
{
    Q_OBJECT
public:
    // The squares are named "{name}(0)" … "{name}(4)".
    RatingGroup(const QString &name, QWidget *parent);

    // The room the focus frame takes on every side of the squares.
    int frameMargin() const { return m_margin; }
    QLabel *square(int index) const { return m_squares[std::size_t(index)]; }
    int rating() const { return m_rating; }
    // The chosen square in the chosen colours, the others in the dialog's.
    void showRating(int rating);

signals:
    void rated(int rating);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintSquares();

    std::array<QLabel *, 5> m_squares{};
    int m_margin = 0;
    int m_rating = 0;
};
