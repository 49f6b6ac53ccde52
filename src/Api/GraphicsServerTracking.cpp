// Tells the user when an opened model needs servers of graphics that no add-in of this run provides.

#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/AddIns/GraphicsServers.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {
namespace {

/// A line break, then "name : id" and a line break for each server, in the order of their ids.
AString serverList(const GraphicsServerMap& servers)
{
    AString list = "\n";
    for (const auto& [id, name] : servers)
        list += name + " : " + id.asAString() + "\n";
    return list;
}

class CustomApiGraphicsServerTrackingEventObserver final
    : public SelfRegisteringEventObserver<const DocumentOpenedEventArgs> {
public:
    const char* name() const { return "CustomApiGraphicsServerTrackingEventObserver"; }

private:
    void handleEvent(const DocumentOpenedEventArgs& event) override
    {
        const ADocument* document = event.getDocument();
        if (!document || document->isFamilyOwned())
            return;
        const GraphicsServerMap missing = getMissingGeometryServers(document);
        if (missing.empty())
            return;
        ATaskDialog::show("TaskDialog_Graphics_From_Api_Server_Not_Found",
                          {{"filename", document->getTitleNoExtension()}, {"server_list", serverList(missing)}});
    }
};

const CustomApiGraphicsServerTrackingEventObserver graphicsServerTracking;

} // namespace
} // namespace tlv
