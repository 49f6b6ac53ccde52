/*
 * Tells whether a walkthrough is being edited and switches the tool of its editor. The cast
 * filters out null and other editors, for which the switch does nothing.
 */
#include "DLLAccess_TalvoUIImpl.h"
#include "TalvoUI/Editors/Walkthrough/WalkthroughEditEditor.h"
#include "TalvoUI/Editors/Walkthrough/WalkthroughModifyEditor.h"

namespace tlv {

bool DLLAccess_TalvoUIImpl::isWalkthroughEditing()
{
    return tlv::isWalkthroughEditing();
}

void DLLAccess_TalvoUIImpl::switchWalkthroughTool(const std::shared_ptr<Editor>& pathEditor)
{
    if (auto* editor = dynamic_cast<WalkthroughEditEditor*>(pathEditor.get()))
        editor->switchTool();
}

} // namespace tlv
