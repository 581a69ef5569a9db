#pragma once

#include <QString>

// How a file the user gave up went: into the desktop's trash, from where it can be had back;
// deleted for good, since no trash would take it; or nowhere, for the system's reason. The user is
// told which, so that he never looks in the trash for a list that is not there.
struct DiscardOutcome
{
    enum class Way
    {
        Trashed,
        DeletedForGood,
        Failed,
    };
    Way way = Way::Failed;
    // When Failed: the path and the system's reason, one line each, for under a headline.
    QString reason;

    // The file is no longer where it was, in either way.
    bool gone() const { return way != Way::Failed; }

    static DiscardOutcome trashed() { return {Way::Trashed, QString()}; }
    static DiscardOutcome deletedForGood() { return {Way::DeletedForGood, QString()}; }
    static DiscardOutcome failed(const QString &reason) { return {Way::Failed, reason}; }
};
