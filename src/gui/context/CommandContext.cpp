#include "CommandContext.h"

#include "Options.h"

AssistLevel CommandContext::assistLevel() const
{
    return m_parts.options.assistLevel();
}
