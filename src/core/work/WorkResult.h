#pragma once

#include <QString>

#include <optional>
#include <utility>

// What a piece of background work came to: its value, or why there is none (the work threw).
template <typename T> class WorkResult
{
public:
    static WorkResult done(T value)
    {
        WorkResult result;
        result.m_value = std::move(value);
        return result;
    }
    static WorkResult failed(const QString &reason)
    {
        WorkResult result;
        result.m_reason = reason;
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    const T &value() const & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    // Empty when ok().
    const QString &reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};
