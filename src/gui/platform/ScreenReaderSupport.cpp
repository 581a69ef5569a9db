/*
 * Names widgets for screen readers after their captions, with the mnemonic marks taken out.
 * install puts two accessibility factories in place and one application-wide filter, which names
 * each widget as it is shown. A name the widget had from elsewhere stays; one set here is marked
 * by a property and redone at each showing.
 */
#include "gui/platform/ScreenReaderSupport.h"

#include "gui/platform/AccessibleComboBox.h"
#include "gui/platform/AccessibleLineEdit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Set on a widget whose accessible name came from its caption here, and may be redone; a name
// the program gave a widget itself is never touched.
const char nameFromCaption[] = "zumokNameFromCaption";

// Rich-text labels yield an empty caption.
QString captionOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    return {};
}

} // namespace

void ScreenReaderSupport::install()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    // A filter among the application's direct children means install already ran.
    if (!application ||
        application->findChild<ScreenReaderSupport *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QAccessible::installFactory(&AccessibleLineEdit::create);
    QAccessible::installFactory(&AccessibleComboBox::create);
    application->installEventFilter(new ScreenReaderSupport(application));
}

QString ScreenReaderSupport::withoutMnemonic(const QString &caption)
{
    // A bracketed mnemonic such as "保存(&S)" goes whole with the spaces before it, leaving "保存".
    static const QRegularExpression bracketed(QStringLiteral("\\s*[(（]&[^&][)）]"));
    QString name = caption;
    name.remove(bracketed);
    QString plain;
    plain.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A doubled && stands for one literal &; a single & is dropped, so "&Open" becomes "Open".
        if (name[i] == QLatin1Char('&')) {
            if (i + 1 < name.size() && name[i + 1] == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        plain += name[i];
    }
    return plain;
}

void ScreenReaderSupport::nameAfterCaption(QWidget *widget)
{
    const QString caption = captionOf(widget);
    const bool ours = widget->property(nameFromCaption).toBool();
    if (!ours && !widget->accessibleName().isEmpty())
        return;
    const QString name = withoutMnemonic(caption);
    // Nothing is set when stripping changes nothing, unless an earlier name came from here; then
    // it is renewed, even empty.
    if (name == caption && !ours)
        return;
    widget->setAccessibleName(name);
    widget->setProperty(nameFromCaption, true);
}

bool ScreenReaderSupport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        nameAfterCaption(static_cast<QWidget *>(watched));
    return false;
}
