#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class RatingGroup;

// How a screen reader sees one rating row: a slider from 1 to 5 named by the row's caption, whose
// value is the chosen rating and which a client may set. The five squares are its look only and
// are not offered as objects of their own.
class RatingAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RatingAccessible(RatingGroup *group);

    // For QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    RatingGroup *group() const;
};
