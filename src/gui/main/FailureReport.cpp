/*
 * Sends a failure's headline to the window's status message first, then through the window's own
 * dialogs as a critical box.
 */
#include "FailureReport.h"

#include "Form1.h"

namespace FailureReport {

void show(Form1 &window, const QString &headline, const QString &reason)
{
    window.setStatus(headline);
    if (window.assistLevel() == AssistLevel::Low)
        return;
    // An empty reason gives the headline alone, with no line break left hanging after it.
    const QString text = reason.isEmpty() ? headline : headline + QStringLiteral("\r\n") + reason;
    window.dialogs().inform(QStringLiteral("エラー"), text, MessageIcon::Critical);
}

} // namespace FailureReport
