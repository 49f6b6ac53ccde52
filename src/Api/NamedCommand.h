#pragma once

#include "Bedrock/Api/EnumNames.h"

/// The commands that can be posted by id. The value of each is its command id.
namespace tlv::NamedCommand {

enum Enum : int {
#define X(name, id) name = id,
#include "NamedCommands.inc"
#undef X
};

EnumNames enumNames(Enum);

} // namespace tlv::NamedCommand
