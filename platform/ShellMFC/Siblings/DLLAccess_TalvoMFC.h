#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class DBView;
class MFCMainFrameAccess;
class SpellCheckDialog;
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
    /// Asks for a name, refusing one that is empty or taken, and saves where the viewport's anchor stands under it
    /// as the position of its view; one undo step. Nothing without a viewport or when the user cancels.
    virtual void saveViewPosition(ADocument& document, Viewport* viewport) const;
};

} // namespace tlv
