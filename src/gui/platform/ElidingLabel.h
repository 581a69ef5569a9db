#pragma once

#include <QLabel>

// A one-line label for a text that may be wider than the label: it shows what fits, with "…"
// where the text is cut, and keeps the whole text for the mouse (its tooltip) and for a screen
// reader (its name), which would otherwise get only what is shown.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    void setWholeText(const QString &text);
    const QString &wholeText() const { return m_wholeText; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showWhatFits();

    QString m_wholeText;
};
