#pragma once

#include "core/common/AssistLevel.h"
#include "core/common/UserDialogs.h"

#include <QString>

class CommandContext;

// How a command tells the user what happened. The status message always carries the headline
// (unless the box stands in for it), and the box follows it only from a certain assist level up:
// reading the call sites gives the assist level table.
class Feedback
{
public:
    // The lowest assist level at which the box still appears.
    enum class BoxFrom
    {
        High,
        Middle,
        Low,
        Never
    };

    struct Report
    {
        QString status;
        QString title;
        // Empty: the box repeats the status text.
        QString text;
        MessageIcon icon = MessageIcon::Critical;
        BoxFrom boxFrom = BoxFrom::Middle;
        // The box is shown instead of the status message, which then stays as it was.
        bool boxReplacesStatus = false;
    };

    explicit Feedback(const CommandContext &context) : m_context(context) {}

    // Status first, then the box; commands never show one before the other.
    void report(const Report &report);

    // A file operation that failed: the headline in the status message and, unless the assist
    // level is low, the critical box "エラー" with the reason under the headline.
    void fileFailure(const QString &headline, const QString &reason);

    // Compact mode hides the status bar, so there a box says what the status message would: in
    // its place (the status message stays as it was), or besides it when the message must also
    // be there once the status bar is back.
    enum class CompactBox
    {
        Instead,
        Too
    };
    void statusOrBox(const QString &status, const QString &title, MessageIcon icon,
                     CompactBox box = CompactBox::Instead);

    static bool boxShown(AssistLevel level, BoxFrom from);

private:
    const CommandContext &m_context;
};
