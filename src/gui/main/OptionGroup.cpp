#include "OptionGroup.h"

#include "Form1.h"
#include "OptionString.h"

#include <QAction>
#include <stdexcept>

namespace {
const QStringList &groupOf(const QString &entry)
{
    for (const OptionString::Group &group : OptionString::groups()) {
        if (group.entries.contains(entry))
            return group.entries;
    }
    throw std::out_of_range("not an option group entry: " + entry.toStdString());
}
} // namespace

namespace OptionGroup {

bool choose(Form1 &window, const QString &entry)
{
    // The click has already toggled the mark: an entry that shows no mark now had one before.
    const bool wasChecked = !window.isChecked(entry);
    for (const QString &member : groupOf(entry))
        window.action(member)->setChecked(member == entry);
    return !wasChecked;
}

QString checkedEntry(const Form1 &window, const QString &entry)
{
    for (const QString &member : groupOf(entry)) {
        if (window.isChecked(member))
            return member;
    }
    return QString();
}

} // namespace OptionGroup
