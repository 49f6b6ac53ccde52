/*
 * Turns a request for a kind of pick into the matching editor and starts it for the document under
 * the command `Modify`. The element, edge and face editors write through pointers into the
 * caller's result, so an answer appears there only after the call has returned.
 */
#include "ActivatePickEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "EdgeFacePickEditor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "SingleElementPickEditor.h"
#include "TalvoUI/Editors/Pick/SelectRectEditor.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

std::shared_ptr<Editor> makePickEditor(RtnVal& result, PickType type, const AString& prompt, ADocument* document)
{
    ModScope* scope = ModScopeUtil::getModScope(document);
    switch (type) {
    case PickType::Element:
        // Building this editor resets `result.element` at once, while `edge` and `face` keep their
        // old values until something is picked.
        return std::make_shared<SingleElementPickEditor>(
            nullptr, &result.element, SingleElementPickOptions{.promptText = prompt, .preselection = scope});
    case PickType::Edge:
    case PickType::Curve:
        // A curve request is answered in `result.edge` too.
        return std::make_shared<EdgePickEditor>(&result.edge, scope, ResourceId("String_Talvo_EdgePickTip"));
    case PickType::Face:
        return std::make_shared<FacePickEditor>(&result.face, scope, ResourceId("String_Talvo_FacePickTip"));
    case PickType::Box:
        const auto editor = std::make_shared<SelectRectEditor>(scope, XYZ(), nullptr, PickBoxMode::ByDirection, nullptr,
                                                               document, prompt);
        editor->setTarget(GTarget::Element);
        return editor;
    }
    // The enumeration can hold any `int`, so a value without a case can arrive here.
    return nullptr;
}

} // namespace

void activatePickEditor(RtnVal& result, PickType type, const AString& prompt, ADocument* document)
{
    fatalAssert(document != nullptr);
    if (std::shared_ptr<Editor> editor = makePickEditor(result, type, prompt, document))
        ManageEditing::instance().startDocEditor(document, std::move(editor), Cmd::Modify);
}

} // namespace tlv
