#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A 64-bit hash of a file's bytes, fed in whatever pieces they come: the same bytes give the same
// value however they were cut. It tells a rewritten file from the one the program read, at a few
// bytes per clock cycle, so that a long list costs almost nothing more to read or write; it is
// not meant to stand against anyone who wants two files to look alike.
class ContentHash
{
public:
    ContentHash();

    void add(QByteArrayView bytes);
    quint64 result() const;

    static quint64 of(QByteArrayView bytes);
    // The value for bytes hashed in two runs, first and then second: what a file read in two
    // parts at once is known by.
    static quint64 joined(quint64 first, quint64 second);

private:
    static constexpr qsizetype stripe = 32;

    void takeStripe(const char *bytes);

    quint64 m_lanes[4];
    char m_pending[stripe];
    qsizetype m_pendingSize = 0;
    quint64 m_total = 0;
};
