#pragma once

#include "core/lists/ContentHash.h"
#include "core/lists/TextFileCodec.h"
#include "core/storage/CharBlock.h"

#include <QtGlobal>

#include <functional>
#include <optional>

// One part of a file read in parts side by side: its bytes from `from` on, read straight from the
// file at their offset a piece at a time, decoded as code page 932 into `chars` and hashed as
// they come.
struct FilePart
{
    qint64 from = 0;
    // Where the reading ended, once run() succeeded.
    qint64 to = 0;
    // Room for one character per byte of the part.
    CharBlock chars;
    // Characters decoded, once run() succeeded.
    qsizetype size = 0;
    std::optional<TextFileCodec::CodePage932Stream> stream;
    ContentHash hash;
    // The part's last byte.
    char last = 0;

    // Reads and decodes up to end; where more is given, it is asked there how much further the
    // part goes, once. False on a failing or short read.
    bool run(int fd, qint64 end, std::function<std::optional<qint64>()> more);

    // Just after the first line end at or past from, or size when there is none. Neither code
    // page 932 nor UTF-8 ever has a line end byte inside a character, so a part that begins there
    // begins with a character, and with a line. Nothing when the file cannot be read there.
    static std::optional<qint64> lineStartFrom(int fd, qint64 from, qint64 size);
};
