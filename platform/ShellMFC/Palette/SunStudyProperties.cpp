/*
 * Serves a request for sun study properties by showing the properties palette and setting the
 * output to 0, whatever the other arguments.
 */
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"

namespace tlv {

void DLLAccess_TalvoMFC::showSunStudyProperties(int* output, ADocument&, DBView*, MFCMainFrameAccess*, ElementId) const
{
    PropertiesPaletteView::showPropertiesPalette();
    *output = 0;
}

} // namespace tlv
