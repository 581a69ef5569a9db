#pragma once

#include <QList>
#include <QString>

// The help menu's fixed texts. Each is shown in an information box titled with its entry's
// caption, with its status text in the status bar while the box is open.
namespace HelpTexts {

struct Topic
{
    QString entry; // menu entry name
    QString title; // the entry's caption and the box title
    QString text;  // lines joined by CR LF
    QString status;
};

// help1, help2, help6, help3, help4, help5: the order of the help menu.
const QList<Topic> &helpTopics();

// The version entry; its text is six lines of the form 【label】value.
const Topic &versionTopic();

} // namespace HelpTexts
