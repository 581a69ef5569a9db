#pragma once

#include <QList>
#include <QString>

#include <functional>

// The seven feature switches and the menu entries each one shows or hides. Switching a feature off
// only hides its entries: their check marks and whatever they started stay in force.
namespace FeatureSwitches {

struct Governed
{
    QString entry;
    // Shown only while this entry is checked as well (empty: no such condition).
    QString onlyWith;
    // Also shown while this other switch is on (empty: no such rule).
    QString orWith;
};

struct Switch
{
    QString name; // the menu entry, and the key it is stored under
    QString caption;
    QList<Governed> entries;
    // Turning it off also closes the window of the feature.
    bool closesMemoWindow = false;
};

// In the order the switches are worked through.
const QList<Switch> &switches();

struct Visibility
{
    QString entry;
    bool visible;
    friend bool operator==(const Visibility &, const Visibility &) = default;
};

struct Outcome
{
    // Every governed entry once, in the order of the table.
    QList<Visibility> entries;
    // The memo editor switch is off: its window closes too (when it is checked nothing opens).
    bool hideMemoWindow = false;
};

// isOn answers for the switches and for the cradle (Options::isMarked does).
Outcome apply(const std::function<bool(const QString &)> &isOn);

} // namespace FeatureSwitches
