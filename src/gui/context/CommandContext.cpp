#include "gui/context/CommandContext.h"

#include "core/settings/Options.h"

#include <stdexcept>

AssistLevel CommandContext::assistLevel() const
{
    return m_parts.options.assistLevel();
}

void CommandContext::attach(const Companions &companions)
{
    if (m_companions)
        throw std::logic_error("the command context has its companions already");
    m_companions.emplace(companions);
}

const CommandContext::Companions &CommandContext::companions() const
{
    // A command reaching the memo or the file dialog before the assembly made them is a fault of
    // the assembly, not something to carry on from.
    if (!m_companions)
        throw std::logic_error("the command context was used before its companions were attached");
    return *m_companions;
}
