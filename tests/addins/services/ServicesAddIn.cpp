// Dialogs for the IFC entity tree, the macro manager, the revisions on a sheet and the site linker, and a keynote table
// from a server that names neither its vendor nor a link.

#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoUI/Api/AddInInterface.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServers.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"

#include <stdexcept>

using namespace tlv;

namespace {

// Each id must stay unique and stable: a server reports it through getServerId, and talvoAddInStop
// takes the server back by the same constant. They differ only in the last digit, so a copied line
// that keeps its digit would give two servers one id.
constexpr GUIDvalue treeServer{"6c1b7f3e-2d94-4a58-b0e7-000000000001"};
constexpr GUIDvalue macroServer{"6c1b7f3e-2d94-4a58-b0e7-000000000002"};
constexpr GUIDvalue revisionServer{"6c1b7f3e-2d94-4a58-b0e7-000000000003"};
constexpr GUIDvalue siteServer{"6c1b7f3e-2d94-4a58-b0e7-000000000004"};
constexpr GUIDvalue linkedModels{"6c1b7f3e-2d94-4a58-b0e7-000000000005"};
constexpr GUIDvalue keynoteServer{"6c1b7f3e-2d94-4a58-b0e7-000000000006"};

// Holds the identity that the four dialog servers report, so that each derived class adds only its
// service, id, name and the protected dialog methods. Vendor and description are left empty for
// all of them.
template <class Interface>
class Server : public Interface {
public:
    // The name is kept as a bare pointer and turned into text only in getName, so it must outlive
    // the server. The derived classes pass string literals, which do.
    Server(ExternalServiceId service, GUIDvalue id, const char* name) : m_service(service), m_id(id), m_name(name) {}

    GUIDvalue getServerId() const override { return m_id; }
    ExternalServiceId getServiceId() const override { return m_service; }
    AString getName() const override { return m_name; }
    AString getVendorId() const override { return {}; }
    AString getDescription() const override { return {}; }

private:
    ExternalServiceId m_service;
    GUIDvalue m_id;
    const char* m_name;
};

class EntityTree final : public Server<IIFCEntityTreeUIServer> {
public:
    EntityTree() : Server(IFCEntityTreeUIService::serviceId, treeServer, "Entity tree") {}

protected:
    // Answers without opening a window: the choice is written into the caller's data, and true
    // reports that the dialog was handled.
    bool showDialog_(IFCExternalServiceUIData* data) override
    {
        data->setSelectedIFCItem("IfcBuildingElementProxy");
        return true;
    }
};

class Macros final : public Server<IMacroManagerUIServer> {
public:
    Macros() : Server(MacroManagerUIService::serviceId, macroServer, "Macros") {}

protected:
    bool showMacroManagerDialog_(MacroManagerUIData*) override
    {
        stdMessageBoxAsIs("This application has no macros yet.");
        return true;
    }
};

class Revisions final : public Server<IRevisionsOnSheetUIServer> {
public:
    Revisions() : Server(RevisionsOnSheetUIService::serviceId, revisionServer, "Revisions") {}

protected:
    bool showDialog_(RevisionsOnSheetUIServiceData* data) override
    {
        // Setting the reset flag is this dialog's whole effect; no revision in the data is read or
        // changed.
        data->setIsReset(true);
        return true;
    }
};

class SiteLinker final : public Server<ISiteLinkerUIServer> {
public:
    SiteLinker() : Server(SiteLinkerUIService::serviceId, siteServer, "Site linker") {}

protected:
    // This id is separate from siteServer, under which the linker itself is registered and
    // removed.
    GUIDvalue getDBServerId_() const override { return linkedModels; }
    // Returns false without looking at the document or writing into the data, so the caller gets
    // no link from it.
    bool showLinkDlg_(ADocument*, bool, SiteLinkerUIData*) override { return false; }
};

/// One keynote table of one row, always at its first version.
class Keynotes final : public IExternalResourceServer {
public:
    GUIDvalue getServerId() const override { return keynoteServer; }
    AString getName() const override { return "Test keynotes"; }
    AString getVendorId() const override { return {}; }
    AString getDescription() const override { return {}; }
    AString getInformationLink() const override { return {}; }
    bool supportsResourceType(const ExternalResourceType& type) const override
    {
        return type == BuiltInExternalResourceTypes::KeynoteTable;
    }
    // The name offered here is the one that loadResource compares the reference with, so the two
    // literals must change together.
    Arr<AString> getResources(const ExternalResourceType&) const override { return {"keynotes.txt"}; }
    void loadResource(const GUIDvalue&, const ExternalResourceReference& reference, const ExternalResourceLoadContext&,
                      ExternalResourceLoadContent& content) override
    {
        // Any other path gets a status before the return, so the caller can tell a missing table
        // from a loaded one; entries and version stay as they came.
        if (reference.getInSessionPath() != "keynotes.txt") {
            content.setLoadStatus(ExternalResourceLoadStatus::NotFound);
            return;
        }
        // The cast is to a reference, so content of another kind throws std::bad_cast instead of
        // yielding null. Requests should therefore be of the one type that supportsResourceType
        // accepts.
        dynamic_cast<KeynoteTableLoadContent&>(content).entries() = {{"T1", "Test row", ""}};
        // Must equal what getCurrentVersion returns, or a table just loaded would differ from the
        // current version.
        content.setVersion("1");
        content.setLoadStatus(ExternalResourceLoadStatus::Success);
    }
    AString getCurrentVersion(const ExternalResourceReference&) const override { return "1"; }
};

/// A run that only lists the commands starts no application, and so has no services to serve.
template <class Served>
void serve()
{
    // The server is built before the service is looked up, because the service's id is read from
    // the server itself. If there is no such service, the unused server is destroyed on return.
    Owner<IExternalServer> server = std::make_unique<Served>();
    if (!ExternalServiceRegistry::getService(server->getServiceId()))
        return;
    // A refusal becomes an exception, which also leaves talvoAddInStart, so the servers after the
    // refused one are not tried.
    if (!ExternalServiceRegistry::addServer(server))
        throw std::runtime_error("A service refused this add-in's server.");
}

} // namespace

TALVO_ADDIN_ENTRY void talvoAddInStart(AddInContext*)
{
    serve<EntityTree>();
    serve<Macros>();
    serve<Revisions>();
    serve<SiteLinker>();
    // The keynote server goes through the resource utilities with shared ownership, not through
    // serve, so no service is looked up first.
    if (!ExternalResourceServiceUtils::addServer(std::make_shared<Keynotes>()))
        throw std::runtime_error("Another resource server has this add-in's id.");
}

// Each removal names the ids that the server was registered with. A server added to
// talvoAddInStart needs its own line here.
TALVO_ADDIN_ENTRY void talvoAddInStop()
{
    ExternalServiceRegistry::removeServer(IFCEntityTreeUIService::serviceId, treeServer);
    ExternalServiceRegistry::removeServer(MacroManagerUIService::serviceId, macroServer);
    ExternalServiceRegistry::removeServer(RevisionsOnSheetUIService::serviceId, revisionServer);
    ExternalServiceRegistry::removeServer(SiteLinkerUIService::serviceId, siteServer);
    ExternalResourceServiceUtils::removeServer(keynoteServer);
}
