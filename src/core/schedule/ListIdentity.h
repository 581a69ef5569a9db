#pragma once

#include <QString>

// Names the list being edited: the label used in messages, the file (or "新規リスト") and the
// main window caption that goes with them.
struct ListIdentity
{
    QString title;
    QString path;
    QString caption;

    // The list has no file of its own (新規リスト): saving it asks for a name. Every question of
    // "untitled or not" is answered here.
    bool isNewList() const;
    bool operator==(const ListIdentity &) const = default;

    static ListIdentity newList();
    static ListIdentity yotei();
    // Today's (or tomorrow's) date-named list; path is what CurrentListPath stores for it.
    static ListIdentity dateNamedAtStartup(const QString &fileName, int dayOfMonth);
    static ListIdentity dateNamed(const QString &path, int dayOfMonth);
    // A file chosen in a dialog: the caption is the application title alone.
    static ListIdentity chosenPath(const QString &path);
};
