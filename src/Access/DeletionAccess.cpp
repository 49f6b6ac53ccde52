/*
 * Forwards to the free function of the same name; without the tlv:: qualifier the method would
 * call itself.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/Deletion/DeleteElements.h"

namespace tlv {

bool DLLAccess_TalvoUIImpl::deleteElementsAndOrPostWarnings(ADocument* document, bool guardLastOpenView)
{
    return tlv::deleteElementsAndOrPostWarnings(document, guardLastOpenView);
}

} // namespace tlv
