#pragma once

#include <QString>

#include <optional>
#include <utility>

// How an operation on a file ended: what it gave, or why it failed. Every file operation answers
// with this, so that callers report a failure the same way. The reason is what the user is told,
// built from the system's error; each operation says how it is worded (a whole sentence for an
// error box, or lines for under a headline).
template <typename T = void> class FileResult
{
public:
    static FileResult success(T value)
    {
        FileResult result;
        result.m_value = std::move(value);
        return result;
    }
    static FileResult failure(const QString &reason)
    {
        FileResult result;
        result.m_reason = reason;
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    // Empty when ok().
    const QString &reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};

// An operation that gives nothing but its success.
template <> class FileResult<void>
{
public:
    static FileResult success() { return FileResult(true, QString()); }
    static FileResult failure(const QString &reason) { return FileResult(false, reason); }

    bool ok() const { return m_ok; }
    // Empty when ok().
    const QString &reason() const { return m_reason; }

private:
    FileResult(bool ok, const QString &reason) : m_ok(ok), m_reason(reason) {}

    bool m_ok;
    QString m_reason;
};
