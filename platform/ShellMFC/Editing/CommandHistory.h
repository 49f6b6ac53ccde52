#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

/// The commands that most recently started a tool, latest first and each only once.
class CommandHistory {
public:
    /// `CoreId()` while the history is empty.
    CoreId getLastCommand() const;
    void bringCommandToTop(CoreId command);

private:
    Arr<CoreId> m_commands;
};

CommandHistory& getCommandHistory();

} // namespace tlv
