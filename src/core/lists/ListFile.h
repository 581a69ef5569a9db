#pragma once

#include "core/lists/FileFingerprint.h"
#include "core/lists/TextFile.h"
#include "core/schedule/ItemTexts.h"
#include "core/schedule/ListFileData.h"
#include "core/storage/ItemBlock.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The list file format: item lines, then optionally "/memo" and the memo lines.
namespace ListFile {

// The two sections of a list file's lines: item lines as they stand (blank ones skipped) and the
// memo lines after "/memo" (empty ones before the first text skipped; further markers dropped).
struct Sections
{
    QStringList itemLines;
    QStringList memoLines;
};
Sections split(const QStringList &lines);

// Items cleaned, blank item lines skipped, memo lines unchanged with leading empty ones dropped;
// the first item becomes the active item.
ListFileData parse(const QStringList &lines);

// What a list file holds, with the pending items in one block: how a list is opened into the
// schedule. Reading stops where the file stops being readable; what came before is kept.
struct LoadResult
{
    QString active;
    ItemBlock pending;
    QString memo;
    bool opened = false;
    bool complete = false;
    // What was read, when the whole file was.
    std::optional<FileFingerprint> fingerprint;
};
LoadResult load(const QString &path);
// The lines in the first bytes of a list file, whole lines only: what the window shows of a long
// list while the rest is still being read. Never complete, and without a memo; not opened when the
// file cannot be read.
LoadResult loadHead(const QString &path, qsizetype bytes);
// The parsing of load, over the first size characters of a decoded text; the items stay in its
// block, which is cut to fit them.
LoadResult parseText(CharBlock text, qsizetype size);

// Appends an item's line as it is written, CR LF included: "/memo" gets a trailing space so that
// it stays an item.
void appendItemLine(QString &text, QStringView item);
// The same line handed on as pieces; false as soon as put is.
bool putItemLine(const TextFile::Put &put, QStringView item);

// The written form: cleaned active item, pending items, then a blank line, "/memo" and the memo
// when there is one; every line ends in CR LF and one more CR LF closes the text.
QString compose(const QString &active, const QStringList &pending, const QString &memo);
// The same for count pending items given one at a time, so that a long list is written without
// a string per item.
using ItemAt = std::function<QStringView(qsizetype)>;
QString compose(const QString &active, qsizetype count, const ItemAt &item, const QString &memo);
// The same text in pieces, the pending items read where they lie whenever it is written: what a
// save of a long list streams to the file.
TextFile::Pieces composedPieces(const QString &active, const ItemTexts &pending,
                                const QString &memo);

} // namespace ListFile
