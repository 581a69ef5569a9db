#pragma once

#include <QString>

// Every text that enters the pending items, or a file as an item, passes through here.
QString CleanItemText(const QString &text);
