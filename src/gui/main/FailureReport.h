#pragma once

#include <QString>

class Form1;

// A file operation that went wrong is never passed over in silence: the headline goes to the
// status message and, unless the assist level is low, an error box adds the reason.
namespace FailureReport {
void show(Form1 &window, const QString &headline, const QString &reason);
}
