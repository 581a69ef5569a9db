#pragma once

#include "core/tools/RandomSource.h"

#include <QList>

// Hands out the numbers a test chose, in order, then zeros.
class ScriptedRandom : public RandomSource
{
public:
    void setValues(QList<double> values) { m_values = std::move(values); }
    double next() override { return m_values.isEmpty() ? 0.0 : m_values.takeFirst(); }
    qsizetype left() const { return m_values.size(); }

private:
    QList<double> m_values;
};
