/*
 * Shows a combo control in the view and, on commit, passes the selected index to comboSet() if it
 * differs from the index shown first or alwaysCommit() holds.
 */
#include "ComboControlEditor.h"

#include "ShellMFC/Controls/MFCControls.h"

namespace tlv {

void ComboControlEditor::create(const Arr<AString>& items, int selectedIndex, const XYZ& location, TextAlign align)
{
    m_initialIndex = selectedIndex;
    setControl(std::make_unique<MFCComboControl>(*getCanvasInterface(), items, selectedIndex, location, align));
}

CanvasControlEditor::Commit ComboControlEditor::commit()
{
    const int index = static_cast<MFCComboControl*>(control())->getSelectedIndex();
    return (alwaysCommit() || index != m_initialIndex) && comboSet(index) ? Commit::Done : Commit::NoChange;
}

} // namespace tlv
