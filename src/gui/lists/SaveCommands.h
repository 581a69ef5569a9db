#pragma once

#include "core/lists/FileResult.h"
#include "core/lists/TextFile.h"
#include "core/schedule/ScheduleSnapshot.h"

#include <QObject>
#include <QString>

class CommandContext;

// The file menu's saving commands. Each run works on the main window's schedule in place;
// nothing is kept between runs except in the list file dialog.
class SaveCommands : public QObject
{
    Q_OBJECT
public:
    explicit SaveCommands(CommandContext &context);

    // 保存
    void saveUnderChosenName();
    // 上書き保存
    void overwriteCurrentList();
    // yotei.txtとして保存
    void saveAsYotei();
    // 明日の予定として保存
    void saveAsTomorrowsList();
    // 追加保存
    void appendToList();

private:
    // The list as it stood when a saving command that opens a box began, and the schedule's
    // revision then: what the command writes, so that a change made while the box is open stays
    // out of the file and the schedule is still marked unsaved. The rows share the store's texts,
    // so a long list is neither copied nor composed as one text.
    struct ComposedList
    {
        ScheduleSnapshot snapshot;
        quint64 revision = 0;
    };

    // The check every saving command starts with; false when there is nothing to save.
    bool startSaving();
    ComposedList composeList() const;
    static TextFile::Pieces piecesOf(const ComposedList &list);
    // The list as it stands, read from the store while it is written: for a write that follows
    // no box.
    TextFile::Pieces currentPieces() const;
    void writeUnderChosenName(const ComposedList &list);
    // Writes the list's text to path, which the list is then to name. Asks first when path is
    // the list's own file and another program has changed it since (No: nothing is written).
    bool write(const QString &path, const TextFile::Pieces &pieces, const QString &failure);
    bool confirmOverwriteOfChanged(const QString &path);
    // The list as it stood at revision is now the whole content of a file.
    void markSaved(quint64 revision);
    // The steps of 追加保存 that run with both windows disabled.
    FileResult<> mergeInto(const QString &target);

    CommandContext &m_context;
};
