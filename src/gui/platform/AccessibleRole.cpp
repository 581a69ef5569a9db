/*
 * Keeps a table of widget-to-role pairs and answers accessibility queries for listed widgets with
 * a plain QAccessibleWidget carrying the role. set installs the factory on its first call and
 * records the role. The entry is dropped when the widget is destroyed. Unlisted objects get
 * nullptr, leaving them to other factories.
 */
#include "gui/platform/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QWidget>

namespace AccessibleRole {

namespace {
QHash<const QObject *, QAccessible::Role> &roles()
{
    static QHash<const QObject *, QAccessible::Role> given;
    return given;
}

QAccessibleInterface *withGivenRole(const QString &, QObject *object)
{
    const auto found = roles().constFind(object);
    // The widget check comes before the static_cast.
    if (found == roles().constEnd() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}
} // namespace

void set(QWidget *widget, QAccessible::Role role)
{
    // The static's initializer runs once, so the factory is installed a single time however often
    // set is called.
    static const bool installed = [] {
        QAccessible::installFactory(&withGivenRole);
        return true;
    }();
    Q_UNUSED(installed);
    roles().insert(widget, role);
    // The pointer is only a key here and is never dereferenced, as the object is already being
    // destroyed.
    QObject::connect(widget, &QObject::destroyed,
                     [widget] { roles().remove(static_cast<const QObject *>(widget)); });
}

} // namespace AccessibleRole
