#include "ACommandHandler.h"

#include "ACommandRegistry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

ACommandHandler::~ACommandHandler()
{
    ACommandRegistry::unRegisterHandler(this);
}

RejectedViewRules ACommandHandler::getRejectedViewRules(const ACommandContext&) const
{
    return RejectedViewRules::allowAllViewTypes();
}

bool ACommandHandler::isChecked(const ACommandContext&) const
{
    dbgWarn("Handler registers W_ReturnChecked but does not implement isChecked");
    return false;
}

AString ACommandHandler::getCaption(const ACommandContext&) const
{
    dbgWarn("Handler registers W_ReturnCaption but does not implement getCaption");
    return {};
}

std::shared_ptr<Editor> ACommandHandler::getEditor(const ACommandContext&) const
{
    dbgWarn("Handler registers W_ReturnEditor but does not implement getEditor");
    return nullptr;
}

Err ACommandHandler::execute(const ACommandContext&) const
{
    dbgWarn("Handler registers W_Execute but does not implement execute");
    return Err::Failure;
}

Element* ACommandHandler::redirect(const ACommandContext&) const
{
    dbgWarn("Handler registers W_Redirect but does not implement redirect");
    return nullptr;
}

} // namespace tlv
