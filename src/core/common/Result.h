#pragma once

#include <QString>

#include <optional>
#include <utility>

// How an operation ended: what it gave, or why it failed; the one shape of every error the
// program passes on as a value. For a file operation the reason is what the user is told, built
// from the system's error, and each operation says how it is worded (a whole sentence for an
// error box, or lines for under a headline); for work off the GUI thread it is what the work
// threw.
template <typename T = void> class Result
{
public:
    static Result success(T value)
    {
        Result result;
        result.m_value = std::move(value);
        return result;
    }
    static Result failure(const QString &reason)
    {
        Result result;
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
template <> class Result<void>
{
public:
    static Result success() { return Result(true, QString()); }
    static Result failure(const QString &reason) { return Result(false, reason); }

    bool ok() const { return m_ok; }
    // Empty when ok().
    const QString &reason() const { return m_reason; }

private:
    Result(bool ok, const QString &reason) : m_ok(ok), m_reason(reason) {}

    bool m_ok;
    QString m_reason;
};
