#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;
class DBView;
class MFCMainFrameAccess;
class SpellCheckDialog;

/// What the library asks of the desktop's own windows, which the host supplies.
class DLLAccess_TalvoMFC : public InstalledInstance<DLLAccess_TalvoMFC> {
public:
    /// Selects the sun study and brings the properties palette forward with it. `output` is set to 0 when that was
    /// done.
    virtual void showSunStudyProperties(int* output, ADocument& document, DBView* view, MFCMainFrameAccess* frame,
                                        ElementId study) = 0;

    /// The spelling dialog; `flags` must be 0.
    virtual Owner<SpellCheckDialog> newSpellCheckDialog(int flags) const;
};

} // namespace tlv
