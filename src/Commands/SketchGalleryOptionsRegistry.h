#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Resources/CoreId.h"
#include "SketchGalleryOptions.h"

namespace tlv {

class ADumpContext;

struct CommandWithSGO {
    CoreId command;
    SketchGalleryOptions::Enum option = SketchGalleryOptions::SGO_Default;

    bool operator==(const CommandWithSGO&) const = default;
};

/// Relates the button of a sketch tool (a group command) to the commands of its gallery (its options).
/// Every output pointer may be null.
class SketchGalleryOptionsRegistry {
public:
    static constexpr CoreId defaultGroup{1033};

    /// An option belongs to the first group that it is registered in.
    static void registerCommand(CoreId group, CommandWithSGO entry);

    /// Appends the gallery of a group, or of the group that an option belongs to.
    static bool findOptionsForCommand(CoreId command, Arr<CommandWithSGO>* out);
    /// The same, falling back on the gallery of `fallback` and then on the default one.
    static bool reportSketchingOptions(CoreId command, CoreId fallback, Arr<CommandWithSGO>* out);

    /// The invalid id when the group has no such option.
    static CoreId getCommandFromGroupCommandAndSGO(CoreId group, SketchGalleryOptions::Enum option);
    static CoreId getCommandFromActiveGroupCommandAndSGO(SketchGalleryOptions::Enum option);
    static Err convertGroupCommandToDefaultOption(CoreId group, SketchGalleryOptions::Enum option, CoreId* command);

    /// `out` is left alone for a command that is no option.
    static void getSGOForCommand(CoreId command, SketchGalleryOptions::Enum* out);
    static void getSGOForActiveCommand(SketchGalleryOptions::Enum* out);

    static bool isSketchRegistryGroup(CoreId command);
    static bool isSketchRegistryOption(CoreId command, CoreId* group = nullptr);
    /// Whether the command is the default group or one of its options.
    static bool isNonTopLevelSketchOption(CoreId command);
    /// The group of an option; a group is its own.
    static Err getSketchRegistryGroup(CoreId command, CoreId* group);
    static bool commandsHaveIdenticalSketchRegistryGroups(CoreId first, CoreId second);

    static void dump(ADumpContext& out);
};

} // namespace tlv
