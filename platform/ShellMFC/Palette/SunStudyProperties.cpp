#include "ShellMFC/Dialogs/SpellCheckDialog.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"

namespace tlv {

void DLLAccess_TalvoMFC::showSunStudyProperties(int* output, ADocument&, DBView*, MFCMainFrameAccess*, ElementId) const
{
    PropertiesPaletteView::showPropertiesPalette();
    *output = 0;
}

} // namespace tlv
