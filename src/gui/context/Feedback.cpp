/*
 * Decides from the assist level whether a command's result also comes up as a box, and shows the
 * status message before the box. fileFailure goes through report, while statusOrBox follows the
 * compact option instead of the assist level.
 */
#include "gui/context/Feedback.h"

#include "core/settings/Options.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

// For example, Middle at assist level Low gives level != Low, which is false, so no box is shown;
// Never leaves the switch and returns false.
bool Feedback::boxShown(AssistLevel level, BoxFrom from)
{
    switch (from) {
    case BoxFrom::High:
        return level == AssistLevel::High;
    case BoxFrom::Middle:
        return level != AssistLevel::Low;
    case BoxFrom::Low:
        return true;
    case BoxFrom::Never:
        break;
    }
    return false;
}

void Feedback::report(const Report &report)
{
    const bool box = boxShown(m_context.assistLevel(), report.boxFrom);
    // The status is left alone only when a box is both shown and replaces it; with
    // boxReplacesStatus but no box, the status is still set.
    if (!(box && report.boxReplacesStatus))
        m_context.view().setStatus(report.status);
    if (box)
        m_context.dialogs().inform(
            report.title, report.text.isEmpty() ? report.status : report.text, report.icon);
}

void Feedback::fileFailure(const QString &headline, const QString &reason)
{
    report({headline, QStringLiteral("エラー"),
            reason.isEmpty() ? headline : headline + QStringLiteral("\r\n") + reason,
            MessageIcon::Critical, BoxFrom::Middle});
}

void Feedback::statusOrBox(const QString &status, const QString &title, MessageIcon icon,
                           CompactBox box)
{
    const bool compact = m_context.options().compact();
    if (!compact || box == CompactBox::Too)
        m_context.view().setStatus(status);
    if (compact)
        m_context.dialogs().inform(title, status, icon);
}
