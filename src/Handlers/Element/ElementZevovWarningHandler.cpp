/*
 * Shows the warnings that concern one element, and offers the command only where there are some.
 * `isVisible` and `execute` check document, element and warnings object themselves and log what is
 * missing.
 */
#include "ElementZevovWarningHandler.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Warnings/ZevovEruRevorazo.h"

namespace tlv {

ElementZevovWarningHandler::~ElementZevovWarningHandler() = default;

Expected<bool> ElementZevovWarningHandler::isEnabled(const ACommandContext& context) const
{
    // Dereferences document and element without a test, so the context must hold both when this is
    // asked.
    return ZevovEruRevorazo::areZevovWarnings(*context.getADocument(), context.getElement()->getId());
}

bool ElementZevovWarningHandler::isVisible(const ACommandContext& context) const
{
    const ADocument* document = context.getADocument();
    const Element* element = context.getElement();
    if (!document || !element) {
        dbgWarn("No Document or Element in ACommandContext");
        return false;
    }
    // Documents owned by a family do not offer the command, and this is no error, so nothing is
    // logged.
    if (document->isFamilyOwned())
        return false;
    if (!ZevovEruRevorazo::get(*document)) {
        dbgWarn("No ZevovDocWarning object");
        return false;
    }
    return ZevovEruRevorazo::areZevovWarnings(*document, element->getId());
}

Err ElementZevovWarningHandler::execute(const ACommandContext& context) const
{
    ADocument* document = context.getADocument();
    const Element* element = context.getElement();
    if (!document || !element) {
        dbgWarn("No Document or Element in ACommandContext");
        return Err::Failure;
    }
    const ProxyLink<ZevovEruRevorazo> warnings = ZevovEruRevorazo::get(*document);
    if (!warnings) {
        dbgWarn("No ZevovDocWarning object");
        return Err::Failure;
    }
    // The set holds this one id, which limits the display to the element.
    const Set<ElementId> ids{element->getId()};
    // A count below one is logged but still ends in success, since nothing went wrong in the
    // document.
    if (warnings->showWarnings(*document, &ids, false, false, true) < 1)
        dbgWarn("No warnings for Element");
    return Err::Success;
}

} // namespace tlv
