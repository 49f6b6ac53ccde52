#pragma once

#include "TalvoUI/Commands/ACommandHandler.h"

#include <memory>

namespace tlv {

class ADocument;

/// Starts a developer's tool on the active document, in any view, as one undo step.
template <class EditorClass>
class DebugEditorHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<EditorClass>(context.getADocument());
    }
};

} // namespace tlv
