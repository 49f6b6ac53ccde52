/*
 * Expands the list that defines the enum a second time, as a name table.
 */
#include "NamedCommand.h"

namespace tlv::NamedCommand {

EnumNames enumNames(Enum)
{
    static constexpr EnumName names[] = {
#define X(name, id) {name, #name},
#include "NamedCommands.inc"
#undef X
    };
    return {"NamedCommand", names};
}

} // namespace tlv::NamedCommand
