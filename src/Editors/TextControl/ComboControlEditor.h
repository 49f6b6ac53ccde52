#pragma once

#include "DrawKernel/Nodes/GText.h"
#include "TalvoUI/Editors/TextControl/CanvasControlEditor.h"

namespace tlv {

/// Has the user choose from a list in the view.
class ComboControlEditor : public CanvasControlEditor {
public:
    void create(const Arr<AString>& items, int selectedIndex, const XYZ& location, TextAlign align);

protected:
    // Each answers whether it changed the model.
    virtual bool comboSet(int index) = 0;
    virtual bool comboCanceled() { return false; }
    virtual bool comboAborted() { return false; }

private:
    Commit commit() final;
    bool canceled() final { return comboCanceled(); }
    bool aborted() final { return comboAborted(); }

    int m_initialIndex = -1;
};

} // namespace tlv
