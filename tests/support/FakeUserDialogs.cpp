/*
 * Stands in for the program's dialogs: each call records its request and runs onShow, then answers
 * from its queue, or, when that is empty, counts the call as unanswered and returns the default
 * button or an empty path.
 */
#include "FakeUserDialogs.h"

MessageButton FakeUserDialogs::showMessage(const MessageRequest &request)
{
    messages.append(request);
    if (onShow)
        onShow();
    if (m_answers.isEmpty()) {
        ++unanswered;
        return request.defaultButton;
    }
    return m_answers.dequeue();
}

QString FakeUserDialogs::chooseFile(const FileDialogRequest &request)
{
    fileDialogs.append(request);
    if (onShow)
        onShow();
    if (m_files.isEmpty()) {
        ++unanswered;
        return {};
    }
    return m_files.dequeue();
}

void FakeUserDialogs::clear()
{
    messages.clear();
    fileDialogs.clear();
    unanswered = 0;
    m_answers.clear();
    m_files.clear();
}
