#pragma once

#include "ACommandHandler.h"
#include "Controller.h"

namespace tlv {

/// The base of handlers that work on a document as a whole, through a controller made afresh for each call.
/// A derived class must need `N_Document`.
template <class ControllerType = Controller>
class DocCommandHandler : public ACommandHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        ControllerType controller(context.getADocument());
        return isEnabled(controller);
    }

    Err execute(const ACommandContext& context) const override
    {
        ControllerType controller(context.getADocument());
        return execute(controller);
    }

    virtual bool isEnabled(ControllerType& controller) const = 0;
    virtual Err execute(ControllerType& controller) const = 0;
};

} // namespace tlv
