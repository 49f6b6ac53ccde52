#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class DBView;
class AString;
class MFCMainFrameAccess;
class ResourceId;
class SpellCheckDialog;
class ViewSheetSetData;
class Viewport;

/// What the library asks of the desktop's own windows.
class DLLAccess_TalvoMFC {
public:
    static DLLAccess_TalvoMFC* getInstance();
    virtual ~DLLAccess_TalvoMFC() = default;

    /// The spelling dialog; `flags` must be 0.
    virtual Owner<SpellCheckDialog> newSpellCheckDialog(int flags) const;
    /// Brings the properties palette forward with the sun study, which the caller has selected; `output` is 0 when
    /// that was done.
    virtual void showSunStudyProperties(int* output, ADocument& document, DBView* view, MFCMainFrameAccess* frame,
                                        ElementId study) const;
    /// The desktop's own dialog of view/sheet sets, on the caller's dialog state; `setId` must be invalid and
    /// `parentHwnd` null, since the state says which set is current.
    virtual void manageViewSheetSets(ViewSheetSetData* data, ElementId setId, void* parentHwnd) const;

    /// Asks for a line of text, starting from `text`; the two display texts are the prompt's label and its title.
    /// Answers 1, with `text` the line typed, when the user confirms. `option` must be 0; the pointers are unused.
    virtual int promptForText(AString& text, const AString& label, const void* reserved, const AString& title,
                              const ResourceId& help, int option, const void* reservedToo) const;

    /// Asks for a name, refusing one that is empty or taken, and saves where the viewport's anchor stands under it
    /// as the position of its view; one undo step. Nothing without a viewport or when the user cancels.
    virtual void saveViewPosition(ADocument& document, Viewport* viewport) const;
};

} // namespace tlv
