#pragma once

#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

/// Shows the warnings that the model keeps about one element. The library that offers the command registers it under
/// its own element class and command id; it is shown only for elements that have warnings, in projects.
class ElementZevovWarningHandler : public ACommandHandler {
public:
    ElementZevovWarningHandler() = default;
    ~ElementZevovWarningHandler() override;

    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    /// Only for an element with warnings, so that no other way than the context menu runs it without any.
    Expected<bool> isEnabled(const ACommandContext& context) const override;
    bool isVisible(const ACommandContext& context) const override;
    Err execute(const ACommandContext& context) const override;
};

} // namespace tlv
