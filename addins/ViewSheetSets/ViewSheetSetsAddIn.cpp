// The dialog of view/sheet sets, served to the program through its view/sheet set service.

#include "ShellMFC/ViewSheetSets/ViewSheetSetDialog.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoUI/Api/AddInInterface.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServers.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"
#include "TalvoUI/ExternalServices/ViewSheetSetUIData.h"

using namespace tlv;

namespace {

// Lets the program's view/sheet set service show this add-in's dialog. At start an instance of the
// server class is registered with the service, unless the service is absent; at stop it is removed
// by the same ids. For each launch the service hands over a document and a data object, which are
// wrapped in a source that the dialog works through. The source keeps no state of its own, so what
// the dialog sets is what its later reads and saves get back from the data object.
constexpr GUIDvalue serverId{"0b7e51c4-93d2-4f8e-a1d6-2c5f7e9a4b31"};

/// The dialog sees the sets only through what the program gave it for this launch.
class SetsThroughService final : public ViewSheetSetSource {
public:
    SetsThroughService(const ADocument& document, ViewSheetSetUIData& data) : m_document(document), m_data(data) {}

    const ADocument& document() const override { return m_document; }
    ElementId currentSet() const override { return m_data.getDefaultViewSheetSetId(); }
    void chooseSet(ElementId set) override
    {
        // currentSet() reads this same id back, so a later saveSet() writes to the set chosen
        // here.
        m_data.setDefaultViewSheetSetId(set);
        m_data.useCurrentElement();
    }

    bool isAutomatic() const override { return m_data.getInSessionIsAutoSortMode(); }
    void setAutomatic(bool automatic) override { m_data.setInSessionIsAutoSortMode(automatic); }
    ElementId sheetSchema() const override { return m_data.getInSessionSheetSchemaId(); }
    ElementId viewSchema() const override { return m_data.getInSessionViewSchemaId(); }
    void setSchemas(ElementId sheetSchema, ElementId viewSchema) override
    {
        m_data.setInSessionAutoSortSchemas(sheetSchema, viewSchema);
    }
    Arr<ElementId> views() override { return m_data.getInSessionViewIds(); }
    void setViews(Arr<ElementId> views) override { m_data.setInSessionViewIds(std::move(views)); }

    ElementId createSet(const AString& name) override
    {
        // The views are those last given to setViews(), not an argument, so the dialog has to set
        // them before it creates or saves.
        const Arr<ElementId> views = m_data.getInSessionViewIds();
        if (!isAutomatic())
            return m_data.Create(name, views);
        return m_data.Create(name, sheetSchema(), viewSchema(), views);
    }
    bool saveSet() override
    {
        const Arr<ElementId> views = m_data.getInSessionViewIds();
        // Only automatic mode passes the two schemas on; otherwise the set is saved with its views
        // alone.
        if (!isAutomatic())
            return m_data.Save(currentSet(), views);
        return m_data.Save(currentSet(), sheetSchema(), viewSchema(), views);
    }
    bool renameSet(ElementId set, const AString& name) override { return m_data.Rename(set, name); }
    bool deleteSet(ElementId set) override { return m_data.Delete(set); }

private:
    // Both are borrowed, so a source must not outlive the launch it was made for.
    const ADocument& m_document;
    ViewSheetSetUIData& m_data;
};

class ViewSheetSetServer final : public IViewSheetSetUIServer {
public:
    GUIDvalue getServerId() const override { return serverId; }
    ExternalServiceId getServiceId() const override { return ViewSheetSetUIService::serviceId; }
    AString getName() const override { return "View/Sheet Sets"; }
    AString getVendorId() const override { return "Talvo"; }
    AString getDescription() const override { return "Creates, orders, renames and deletes view/sheet sets."; }

protected:
    bool showDialog_(ADocument* document, ViewSheetSetUIData* data) override
    {
        // Both pointers must be non-null. The source lives on the stack, so the dialog must be
        // done with it when the next call returns.
        SetsThroughService source(*document, *data);
        showViewSheetSetDialog(source);
        return true;
    }
};

} // namespace

TALVO_ADDIN_ENTRY void talvoAddInStart(AddInContext*)
{
    // A run that only lists the commands starts no application, and so has no services to serve.
    if (!ExternalServiceRegistry::getService(ViewSheetSetUIService::serviceId))
        return;
    // A refusal throws, so a start that returns normally has either registered the dialog or found
    // no service.
    Owner<IExternalServer> server = std::make_unique<ViewSheetSetServer>();
    if (!ExternalServiceRegistry::addServer(server))
        throw std::runtime_error("The view/sheet set service does not take this add-in's dialog.");
}

TALVO_ADDIN_ENTRY void talvoAddInStop()
{
    ExternalServiceRegistry::removeServer(ViewSheetSetUIService::serviceId, serverId);
}
