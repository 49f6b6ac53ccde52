/*
 * Keeps a two-way index between sketch groups and the commands in their galleries. registerCommand
 * fills both directions, and the lookups read them: from a group down to its options, or from an
 * option up to its owner. The private helpers galleryOwnerOf and galleryGroupOf settle which group
 * a command stands for, and most public queries build on them. The state lives in one singleton,
 * so a query finds just what was registered before it. The variants for the active command ask
 * ManageEditing for the id and then take the same path.
 */
#include "SketchGalleryOptionsRegistry.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Objects/Singleton.h"
#include "ShellMFC/Editing/ManageEditing.h"

namespace tlv {
namespace {

/// Commands that never count as sharing a gallery, not even with themselves.
constexpr CoreId standaloneSketchCommands[] = {CoreId(557), CoreId(33312), CoreId(34977), CoreId(35074)};

// The first map leads from a group to its options, the second from an option back to its group. A
// command registered in two groups appears in both galleries but has one owner.
struct Galleries {
    Map<CoreId, Map<CoreId, SketchGalleryOptions::Enum>> groups;
    Map<CoreId, CoreId> owners;
};

Galleries& galleries()
{
    return singleton<Galleries>();
}

// Gives the invalid id for an unknown command, and also for a group that is nobody's option.
CoreId galleryOwnerOf(CoreId option)
{
    const CoreId* owner = findValue(galleries().owners, option);
    return owner ? *owner : CoreId();
}

// Ownership is tried first: if 20 has a gallery of its own but is also an option of 10, the answer
// is 10. A group without an owner stands for itself.
CoreId galleryGroupOf(CoreId command)
{
    if (const CoreId owner = galleryOwnerOf(command); owner.isValid())
        return owner;
    return galleries().groups.contains(command) ? command : CoreId();
}

/// Gives the caller the id if it is wanted, and tells whether it is valid.
bool handOut(CoreId id, CoreId* out)
{
    if (out)
        *out = id;
    return id.isValid();
}

} // namespace

void SketchGalleryOptionsRegistry::registerCommand(CoreId group, CommandWithSGO entry)
{
    // The first registration creates the group. If the command is already in it, the test stops
    // there and neither map changes. Registering 7 in group 10 and then in 20 adds it to both
    // galleries, but the owner stays 10 and the warning is given.
    if (!galleries().groups[group].emplace(entry.command, entry.option).second ||
        !galleries().owners.emplace(entry.command, group).second)
        dbgWarn("group entry already defined for command.");
}

bool SketchGalleryOptionsRegistry::findOptionsForCommand(CoreId command, Arr<CommandWithSGO>* out)
{
    const auto* options = findValue(galleries().groups, galleryGroupOf(command));
    if (options && out) {
        for (const auto& [optionCommand, option] : *options)
            out->push_back({optionCommand, option});
    }
    // The answer does not depend on the output pointer, so a null one turns this into a plain test
    // for a gallery.
    return options != nullptr;
}

bool SketchGalleryOptionsRegistry::reportSketchingOptions(CoreId command, CoreId fallback, Arr<CommandWithSGO>* out)
{
    // An id that is not positive means no command was given and goes straight to the fallbacks,
    // without a warning. A positive id that is not registered warns first.
    if (command.value() > 0) {
        if (findOptionsForCommand(command, out))
            return true;
        dbgWarn("SketchGalleryOptionsRegistry cannot report the sketching options for this command id");
    }
    // The chain stops at the first gallery found, and a failed lookup appends nothing, so the
    // output gains one gallery and not a mixture.
    return findOptionsForCommand(fallback, out) || findOptionsForCommand(defaultGroup, out);
}

CoreId SketchGalleryOptionsRegistry::getCommandFromGroupCommandAndSGO(CoreId group, SketchGalleryOptions::Enum option)
{
    if (const auto* options = findValue(galleries().groups, group)) {
        // If several commands of the group share the option, the first in the map's order is
        // returned.
        for (const auto& [command, commandOption] : *options) {
            if (commandOption == option)
                return command;
        }
    }
    return {};
}

CoreId SketchGalleryOptionsRegistry::getCommandFromActiveGroupCommandAndSGO(SketchGalleryOptions::Enum option)
{
    return getCommandFromGroupCommandAndSGO(ManageEditing::instance().getActiveDocCommand(), option);
}

Err SketchGalleryOptionsRegistry::convertGroupCommandToDefaultOption(CoreId group, SketchGalleryOptions::Enum option,
                                                                     CoreId* command)
{
    // Cleared before the checks, so that both error returns leave the caller with the invalid id
    // and not an old value.
    handOut({}, command);
    // A command that is no group is an ordinary case and gets its own code without a warning; a
    // group that lacks the option warns and fails.
    if (!isSketchRegistryGroup(group))
        return Err::NotApplicable;
    const CoreId found = getCommandFromGroupCommandAndSGO(group, option);
    if (found.value() <= 0) {
        dbgWarn("Could not find proper default option for group command");
        return Err::Failure;
    }
    handOut(found, command);
    return Err::Success;
}

void SketchGalleryOptionsRegistry::getSGOForCommand(CoreId command, SketchGalleryOptions::Enum* out)
{
    // Neither lookup by at() can miss: registerCommand records an owner only after the command has
    // gone into that group's map.
    if (const CoreId group = galleryOwnerOf(command); group.isValid() && out)
        *out = galleries().groups.at(group).at(command);
}

void SketchGalleryOptionsRegistry::getSGOForActiveCommand(SketchGalleryOptions::Enum* out)
{
    getSGOForCommand(ManageEditing::instance().getActiveDocCommand(), out);
}

bool SketchGalleryOptionsRegistry::isSketchRegistryGroup(CoreId command)
{
    return galleries().groups.contains(command);
}

// Stricter than getSketchRegistryGroup: a group that is not itself an option gives false here, and
// the output gets the invalid id.
bool SketchGalleryOptionsRegistry::isSketchRegistryOption(CoreId command, CoreId* group)
{
    return handOut(galleryOwnerOf(command), group);
}

bool SketchGalleryOptionsRegistry::isNonTopLevelSketchOption(CoreId command)
{
    return galleryGroupOf(command) == defaultGroup;
}

Err SketchGalleryOptionsRegistry::getSketchRegistryGroup(CoreId command, CoreId* group)
{
    return handOut(galleryGroupOf(command), group) ? Err::Success : Err::Failure;
}

bool SketchGalleryOptionsRegistry::commandsHaveIdenticalSketchRegistryGroups(CoreId first, CoreId second)
{
    if (contains(standaloneSketchCommands, first) || contains(standaloneSketchCommands, second))
        return false;
    const CoreId group = galleryGroupOf(first);
    // Two unregistered commands both resolve to the invalid id; without the validity test they
    // would count as sharing a group.
    return group.isValid() && group == galleryGroupOf(second);
}

// Writes one comma-separated row for each pair in the forward map, so a command in two galleries
// gets two rows. The option is printed as its number.
void SketchGalleryOptionsRegistry::dump(ADumpContext& out)
{
    out.write("Group ID, Command ID, SketchGalleryOptions\n");
    for (const auto& [group, options] : galleries().groups) {
        for (const auto& [command, option] : options)
            out.printf("%s,%s,%d\n", group.getCoreDescriptor(), command.getCoreDescriptor(), option);
    }
}

} // namespace tlv
