/*
 * Draws doubles in [0, 1) from one generator seeded once with a value from the system generator.
 */
#include "core/tools/SystemRandomSource.h"

SystemRandomSource::SystemRandomSource() : m_generator(QRandomGenerator::system()->generate()) {}

double SystemRandomSource::next()
{
    return m_generator.generateDouble();
}
