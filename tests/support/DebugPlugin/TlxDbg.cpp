// The optional debug plug-in of the Debug menu, at its smallest: it says where it ran.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

extern "C" __attribute__((visibility("default"))) void tlxDbgCommand(tlv::ADocument* document, tlv::DBView* view)
{
    tlv::ADumpContext& output = tlv::dbgOut();
    output.printf("The debug plug-in ran in view %s of %s.\n", view->getName(), document->getTitleForDisplay());
    output.Flush();
}
