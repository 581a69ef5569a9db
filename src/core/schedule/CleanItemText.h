#pragma once

#include <QString>
#include <QStringView>

// Every text that enters the pending items, or a file as an item, passes through here.
QString CleanItemText(const QString &text);

// The text without the spaces around it, as a piece of the text itself: what CleanItemText gives
// for a text without tabs, without copying it.
QStringView TrimItemSpaces(QStringView text);
