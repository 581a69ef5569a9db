#pragma once

#include "core/tools/RandomSource.h"

#include <QRandomGenerator>

// Seeded once from the system when created. Seeding again for every pick, from a clock that
// moves in whole seconds, would repeat the same choice for picks made within one second.
class SystemRandomSource : public RandomSource
{
public:
    SystemRandomSource();
    double next() override;

private:
    QRandomGenerator m_generator;
};
