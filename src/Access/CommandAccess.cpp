/*
 * Carries command calls made through the `DLLAccess_TalvoUIImpl` interface on to the command
 * router and the registry of sketch gallery options. Resource ids are turned into `ACommand`
 * values and loose arguments into an `ACommandContext`; the routing itself happens in the router.
 * Router errors mostly come back as a plain bool that says whether the command was handled.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Journal/FYI.h"
#include "TalvoUI/Commands/ACommandRouter.h"
#include "TalvoUI/Commands/SketchGalleryOptionsRegistry.h"

namespace tlv {
namespace {

// Turns the proper behaviour on even while an old journal plays; see
// `depressesGalleryCommandsProperly`.
DebugModes::DebugMode properDepressing("ProperDepressingForDrawPickCommands", DebugModes::Category::Behaviour,
                                       "Depress gallery commands properly");

} // namespace

bool DLLAccess_TalvoUIImpl::onElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command,
                                             std::shared_ptr<Editor>* editorOut)
{
    // This router call already answers a bool, so it needs no `err2handled`, unlike the other
    // command calls here.
    return ACommandRouter::onElementCommand(canvas, pick, {ACommand::fromResourceId(command)}, KillingEditorIsSafe(),
                                            editorOut);
}

bool DLLAccess_TalvoUIImpl::onUpdateElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command,
                                                   ActionUI* ui)
{
    ACommandContext context = ACommandRouter::contextOf(canvas, pick);
    // The element is looked up first. If that fails the answer is false, and the router is not
    // asked to update `ui`.
    return succeeded(ACommandRouter::lookupElement(context)) &&
           ACommandRouter::err2handled(
               ACommandRouter::onUpdateCommand(ACommand::fromResourceId(command), context, ui, true));
}

// One entry for two modes: Update uses `ui` and leaves `editorOut` alone, while Execute may hand
// back an editor through `editorOut` and ignores `ui`.
bool DLLAccess_TalvoUIImpl::onDocumentCommand(ADocument* document, DBView* view, const GView* gView, CoreId command,
                                              CommandMode mode, ActionUI* ui, std::shared_ptr<Editor>* editorOut,
                                              bool isActiveCommand, bool allowEditor)
{
    ACommandContext context(document, view, gView);
    // Set before the switch, so that both modes see whether the command is the active one.
    context.setActiveCommand(isActiveCommand);
    const ACommand routed = ACommand::fromResourceId(command);
    switch (mode) {
    case CommandMode::Update:
        return ACommandRouter::err2handled(ACommandRouter::onUpdateCommand(routed, context, ui, allowEditor));
    case CommandMode::Execute:
        return ACommandRouter::err2handled(ACommandRouter::onCommand(context, {routed}, allowEditor, editorOut));
    }
    // Reached only with a mode that is neither of the two; the command then counts as not handled.
    return false;
}

// Runs one command on all the given elements in a single router call, with no editor to hand back.
bool DLLAccess_TalvoUIImpl::onMultiElementCommand(ADocument* document, DBView* view, const GView* gView, CoreId command,
                                                  const Arr<ElementId>& ids)
{
    return ACommandRouter::err2handled(ACommandRouter::onMultiElementCommand(
        ACommand::fromResourceId(command), ACommandContext(document, view, gView), ids));
}

bool DLLAccess_TalvoUIImpl::commandsHaveIdenticalSketchRegistryGroups(CoreId first, CoreId second)
{
    return SketchGalleryOptionsRegistry::commandsHaveIdenticalSketchRegistryGroups(first, second);
}

// Passes the registry's `Err` on unchanged, so the caller should check it before reading `group`.
Err DLLAccess_TalvoUIImpl::getSketchRegistryGroup(CoreId command, CoreId* group)
{
    return SketchGalleryOptionsRegistry::getSketchRegistryGroup(command, group);
}

bool DLLAccess_TalvoUIImpl::isNonTopLevelSketchOption(CoreId command)
{
    return SketchGalleryOptionsRegistry::isNonTopLevelSketchOption(command);
}

// False only while a journal older than 1.823 plays and the debug mode is not set, so that such a
// journal meets the behaviour it was recorded with.
bool DLLAccess_TalvoUIImpl::depressesGalleryCommandsProperly()
{
    return !FYI::filePlayingIsOlderThan("1.823") || properDepressing.isSet();
}

} // namespace tlv
