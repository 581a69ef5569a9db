#include "gui/context/CommandContext.h"

#include "core/common/Options.h"

AssistLevel CommandContext::assistLevel() const
{
    return m_parts.options.assistLevel();
}
