/*
 * Supplies the single access object and its text prompt, which borrows NameDialog and replaces its
 * label, title and character filter with the caller's needs.
 */
#include "DLLAccess_TalvoMFC.h"

#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "TalvoDB/GxpTalvoCore/ExchangeUrl.h"

namespace tlv {

DLLAccess_TalvoMFC* DLLAccess_TalvoMFC::getInstance()
{
    // Built on the first call and owned by this function, so callers must not delete the pointer.
    static DLLAccess_TalvoMFC instance;
    return &instance;
}

int DLLAccess_TalvoMFC::promptForText(AString& text, const AString& label, const void*, const AString& title,
                                      const ResourceId&, int, const void*) const
{
    NameDialog prompt(ResourceId(), text);
    prompt.setLabel(label);
    prompt.setTitleText(title);
    prompt.setCharFilter([](char16_t) { return true; });
    // A URL's user and password reach the service only, never the journal.
    prompt.setJournaledAs([](const AString& typed) { return AString(gxp::withoutCredentials(typed.utf8())); });
    // On cancel `text` keeps the value it came with.
    if (prompt.doModal() != ButtonId::Ok)
        return 0;
    text = prompt.name();
    return 1;
}

} // namespace tlv
