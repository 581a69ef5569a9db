#pragma once

#include "core/common/UserDialogs.h"

#include <QList>
#include <QQueue>
#include <functional>

#include <QMetaType>

// Records every question and file dialog and answers them from queues. A message box with no
// queued answer gets its default button; a file dialog with none is cancelled. Both count as
// unexpected so tests can assert that nothing unplanned was asked.
class FakeUserDialogs : public UserDialogs
{
public:
    MessageButton showMessage(const MessageRequest &request) override;
    QString chooseFile(const FileDialogRequest &request) override;

    void queueAnswer(MessageButton answer) { m_answers.enqueue(answer); }
    void queueFile(const QString &path) { m_files.enqueue(path); }

    // Runs as each box or dialog opens, for tests that look at the program's state at that moment.
    std::function<void()> onShow;

    QList<MessageRequest> messages;
    QList<FileDialogRequest> fileDialogs;
    int unanswered = 0;

    void clear();
    int pendingAnswers() const { return int(m_answers.size() + m_files.size()); }

private:
    QQueue<MessageButton> m_answers;
    QQueue<QString> m_files;
};

Q_DECLARE_METATYPE(MessageRequest)
