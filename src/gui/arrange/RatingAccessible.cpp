/*
 * Presents a RatingGroup as a slider carrying a value. Reads come straight from the group's
 * rating; a write is emitted as the group's rated signal, so a screen reader's change takes the
 * same path as a click and shows only once the dialog calls showRating back.
 */
#include "gui/arrange/RatingAccessible.h"

#include "gui/arrange/RatingGroup.h"

RatingAccessible::RatingAccessible(RatingGroup *group)
    : QAccessibleWidget(group, QAccessible::Slider)
{
}

QAccessibleInterface *RatingAccessible::create(const QString &className, QObject *object)
{
    // The class name must match exactly, so a subclass of RatingGroup falls back to the default
    // interface; qobject_cast guards the cast below.
    if (className == QLatin1String(RatingGroup::staticMetaObject.className()))
        if (auto *group = qobject_cast<RatingGroup *>(object))
            return new RatingAccessible(group);
    return nullptr;
}

RatingGroup *RatingAccessible::group() const
{
    return static_cast<RatingGroup *>(widget());
}

void *RatingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString RatingAccessible::text(QAccessible::Text type) const
{
    // The value text is the same number currentValue gives, e.g. "3".
    if (type == QAccessible::Value)
        return QString::number(group()->rating());
    return QAccessibleWidget::text(type);
}

QVariant RatingAccessible::currentValue() const
{
    return group()->rating();
}

void RatingAccessible::setCurrentValue(const QVariant &value)
{
    bool isNumber = false;
    // Rounds, so 3.4 sets 3 and 4.6 sets 5; a non-number or anything outside 1–5 is ignored.
    const int rating = qRound(value.toDouble(&isNumber));
    if (isNumber && rating >= 1 && rating <= 5)
        emit group()->rated(rating);
}

QVariant RatingAccessible::maximumValue() const
{
    return 5;
}

QVariant RatingAccessible::minimumValue() const
{
    return 1;
}

QVariant RatingAccessible::minimumStepSize() const
{
    return 1;
}
