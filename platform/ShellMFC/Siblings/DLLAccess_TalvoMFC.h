#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class DBView;
class MFCMainFrameAccess;
class SpellCheckDialog;
class ViewSheetSetData;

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
};

} // namespace tlv
