/*
 * Serves the library's request for a sun study's properties by selecting the study and then
 * opening the properties palette.
 */
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// The desktop's own windows, as the library reaches them.
class TalvoMFCAccess final : public DLLAccess_TalvoMFC {
public:
    void showSunStudyProperties(int* output, ADocument& document, DBView*, MFCMainFrameAccess*,
                                ElementId study) override
    {
        // Without a mod scope the palette still opens, but the selection stays as it was.
        if (ModScope* scope = ModScopeUtil::getModScope(&document))
            scope->setSelected(study);
        PropertiesPaletteView::showPropertiesPalette();
        *output = 0;
    }
};

TalvoMFCAccess talvoMFCAccess;

} // namespace
} // namespace tlv
