#include "ADocumentExchange.h"

#include "ADocument.h"
#include "PrintExportEvents.h"

#include "Bedrock/Journal/FYI.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "TalvoDB/Building/Floor.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Views/DBView.h"

#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

namespace tlv {
namespace {

using gxp::ExchangeModel;
using gxp::ExchangeObject;
using gxp::metresPerFoot;

void tellUser(const gxp::ExchangeError& error)
{
    UIHook::reportCExceptionMessage(AString(error.message));
}

/// Conversions between files tell the user as imports and exports do.
const bool conversionFailuresTold = [] {
    gxp::setFailureReporter([](const std::string& message) { tellUser({message}); });
    return true;
}();

Mesh scaled(Mesh mesh, double factor)
{
    for (XYZ& point : mesh.vertices)
        point = point * factor;
    return mesh;
}

/// The triangles of a graphics tree, in the coordinates in which the walk began.
class TriangleCollector : public GVisitor {
public:
    Mesh mesh;

protected:
    void visitTriangles(const GNode&, const Mesh& part, const GContext& context) override
    {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const XYZ& point : part.vertices)
            mesh.vertices.push_back(context.trf.transformPoint(point));
        for (const Mesh::Triangle& triangle : part.triangles)
            mesh.triangles.push_back({first + triangle[0], first + triangle[1], first + triangle[2]});
    }
};

/// The top-level categories by name, looked up once for each object that a file brings; Generic Models for a name
/// that none has. Of two with one name, the first in the table's order wins.
class CategoriesByName {
public:
    explicit CategoriesByName(const CategoryTable& table)
    {
        for (const auto& [id, category] : table.all())
            if (table.getTopLevelId(id) == id)
                m_ids.emplace(category.getName().utf8(), id);
    }

    ElementId operator()(const std::string& name) const
    {
        const auto found = name.empty() ? m_ids.end() : m_ids.find(name);
        return found == m_ids.end() ? CAT_GenericModel : found->second;
    }

private:
    std::unordered_map<std::string, ElementId> m_ids;
};

/// What the import makes: one object for the whole file in mode 0, the file's own objects otherwise.
std::vector<ExchangeObject> objectsToCreate(ExchangeModel model, GxpTalvoConsumerResultCreationMode mode,
                                            const std::string& path)
{
    if (mode != GxpTalvoConsumerResultCreationMode::OneShapeForFile)
        return std::move(model.objects);
    ExchangeObject whole;
    whole.name = model.name.empty() ? std::filesystem::path(path).stem().string() : model.name;
    for (ExchangeObject& object : model.objects)
        for (Mesh& mesh : object.meshes)
            whole.meshes.push_back(std::move(mesh));
    return {std::move(whole)};
}

/// The object's meshes in model units, which the object gives up.
Arr<Mesh> takeModelMeshes(ExchangeObject& object)
{
    Arr<Mesh> meshes;
    meshes.reserve(object.meshes.size());
    for (Mesh& mesh : object.meshes)
        meshes.push_back(scaled(std::move(mesh), 1 / metresPerFoot));
    return meshes;
}

bool sameMeshes(const Arr<Mesh>& a, const Arr<Mesh>& b)
{
    return std::ranges::equal(
        a, b, [](const Mesh& x, const Mesh& y) { return x.vertices == y.vertices && x.triangles == y.triangles; });
}

/// Gives the shape the object's name, category and meshes, which the object gives up; answers whether any of them
/// differed.
bool shapeUp(FreeShape& shape, ExchangeObject& object, const CategoriesByName& categories)
{
    bool changed = false;
    const AString name(object.name);
    if (shape.getName() != name) {
        shape.setName(name);
        changed = true;
    }
    const ElementId category = categories(object.category);
    if (shape.getCategoryId() != category) {
        shape.setCategoryId(category);
        changed = true;
    }
    Arr<Mesh> meshes = takeModelMeshes(object);
    if (!sameMeshes(shape.meshes(), meshes)) {
        shape.setMeshes(std::move(meshes));
        changed = true;
    }
    return changed;
}

ElementId addShape(ADocument& document, ExchangeObject& object, const CategoriesByName& categories,
                   const AString& source, const GUIDvalue& guid)
{
    auto shape = std::make_unique<FreeShape>();
    shapeUp(*shape, object, categories);
    shape->setExternalIdentity(AString(object.id), source);
    ImportOrLinkGUIDDataCell::setGUID(*shape, guid);
    return document.addElement(std::move(shape));
}

/// What an object is called in an exchange file: the element's own name, else its family and type, as the user knows
/// them; instances have no names of their own.
AString exchangeNameOf(const Element& element)
{
    if (!element.getName().empty())
        return element.getName();
    const ElementType* type = element.getType();
    if (!type)
        return {};
    return type->getFamilyName().empty() ? type->getName() : type->getFamilyName() + " : " + type->getName();
}

gxp::ExchangeResult<ExchangeModel> readExchangeFile(const AString& path, const GxpImportOptions& options)
{
    return options.readFile(path);
}

/// Writes what an import or update did into the log folder of the options, when they name one.
void logImport(const GxpImportOptions& options, const AString& path, const gxp::ImportReport& report)
{
    const auto* logging = dynamic_cast<const GxpImportOptionsWithLogging*>(&options);
    if (!logging || logging->getLogOutputDirectory().empty())
        return;
    const auto logged = gxp::writeImportLog(logging->getLogOutputDirectory().utf8(), path.utf8(), report);
    if (!logged)
        tellUser(logged.error());
}

/// The model of the file, or nothing after telling the user and the log why not.
std::optional<ExchangeModel> readToImport(const AString& path, const GxpImportOptions& options, bool update)
{
    auto model = readExchangeFile(path, options);
    if (model)
        return std::move(*model);
    tellUser(model.error());
    logImport(options, path, {.update = update, .error = model.error().message});
    return std::nullopt;
}

ExchangeModel modelOfView(const ADocument& document, const DBView& view, bool withParameters)
{
    ExchangeModel model;
    model.name = view.getName().utf8();
    const CategoryTable& categories = document.getCategoryTable();
    for (const auto& [id, entry] : view.getScene()->entries()) {
        const Element* element = document.getElement(id);
        if (!entry.rep || !element || element == &view)
            continue;
        TriangleCollector collector;
        collector.traverse(*entry.rep);
        if (collector.mesh.triangles.empty())
            continue;
        ExchangeObject& object = model.objects.emplace_back();
        object.id = std::to_string(id.value());
        object.name = exchangeNameOf(*element).utf8();
        object.className = element->getClassName();
        object.category = categories.getName(categories.getTopLevelId(element->getCategoryId())).utf8();
        if (withParameters)
            object.parameters.emplace_back("Category", object.category);
        object.meshes.push_back(scaled(std::move(collector.mesh), metresPerFoot));
    }
    return model;
}

/// What an export wrote, or meant to write.
struct ExportOutcome {
    std::string path;
    bool written = false;
};

/// Raises the events around an export of `viewIds`; `write` tells the user why it fails. A cancelled export writes
/// nothing.
template <class Write>
bool exportAnnounced(ADocument& document, ExportKind kind, Arr<ElementId> viewIds, Write write)
{
    FileExportingEventArgs exporting(&document, kind, std::move(viewIds));
    exporting.raise();
    if (exporting.isCancelled())
        return false;
    const ExportOutcome outcome = write();
    FileExportedEventArgs(&document, kind, outcome.path, outcome.written).raise();
    return outcome.written;
}

/// Writes what the 3D view of the options shows with `write(model)`, which answers the path and the result.
template <class Write>
bool exportViewWith(ADocument& document, const GxpBaseExportOptions& options, ExportKind kind, const std::string& path,
                    bool withParameters, Write write)
{
    return exportAnnounced(document, kind, {options.getViewId()}, [&]() -> ExportOutcome {
        const auto* view = document.getElement<DBView>(options.getViewId());
        if (!view || view->getViewType() != ViewType::ThreeD) {
            tellUser(gxp::errorAbout(path, "only what a 3D view shows can be exported"));
            return {path};
        }
        const ExchangeModel model = modelOfView(document, *view, withParameters);
        const std::pair<std::string, gxp::ExchangeResult<void>> written = write(model);
        if (!written.second)
            tellUser(written.second.error());
        return {written.first, written.second.has_value()};
    });
}

bool exportView(ADocument& document, const GxpBaseExportOptions& options, GxpCADSystemFileType type, ExportKind kind,
                const std::string& path, bool withParameters)
{
    return exportViewWith(document, options, kind, path, withParameters, [&](const ExchangeModel& model) {
        std::string target = gxp::writtenPathFor(type, path, model.name);
        auto written = gxp::formatOf(type).write(model, target, {.withParameters = withParameters});
        return std::pair(std::move(target), std::move(written));
    });
}

std::string joined(const AString& folder, const AString& fileName)
{
    return (std::filesystem::path(folder.utf8()) / fileName.utf8()).string();
}

} // namespace

Arr<ElementId> ADocumentExchange::import(ADocument& document, const AString& path, const GxpImportOptions& options)
{
    std::optional<ExchangeModel> model = readToImport(path, options, false);
    if (!model)
        return {};
    const std::size_t objects = model->objects.size();
    const GUIDvalue guid = GUIDvalue::generate();
    const CategoriesByName categories(document.getCategoryTable());
    Arr<ElementId> ids;
    for (ExchangeObject& object : objectsToCreate(std::move(*model), options.getCreationMode(), path.utf8()))
        ids.push_back(addShape(document, object, categories, path, guid));
    logImport(options, path, {.objects = objects, .added = ids.size()});
    return ids;
}

Arr<ElementId> ADocumentExchange::update(ADocument& document, const AString& path, const GxpImportOptions& options)
{
    std::optional<ExchangeModel> model = readToImport(path, options, true);
    if (!model)
        return {};
    gxp::ImportReport report{.update = true, .objects = model->objects.size()};
    const GUIDvalue& guid = options.getExternalDataGUID();
    std::map<std::string, FreeShape*> earlier;
    for (const ElementId id : document.idsOf<FreeShape>()) {
        auto* shape = document.getElement<FreeShape>(id);
        if (shape && ImportOrLinkGUIDDataCell::tryToRetrieveGUID(*shape) == guid)
            earlier.emplace(shape->getExternalId().utf8(), shape);
    }
    const CategoriesByName categories(document.getCategoryTable());
    Arr<ElementId> ids;
    for (ExchangeObject& object : objectsToCreate(std::move(*model), options.getCreationMode(), path.utf8())) {
        const auto found = earlier.find(object.id);
        if (found == earlier.end()) {
            ids.push_back(addShape(document, object, categories, path, guid));
            ++report.added;
            continue;
        }
        ++(shapeUp(*found->second, object, categories) ? report.changed : report.kept);
        ids.push_back(found->second->getId());
        earlier.erase(found);
    }
    Arr<ElementId> gone;
    for (const auto& [externalId, shape] : earlier)
        gone.push_back(shape->getId());
    if (!gone.empty())
        document.deleteElementsAndChildren(gone);
    report.deleted = gone.size();
    logImport(options, path, report);
    return ids;
}

bool ADocumentExchange::exportToGxpXML(ADocument& document, const AString& folder, const AString& fileName,
                                       const GxpXMLExportOptions& options)
{
    return exportView(document, options, GxpCADSystemFileType::GxpXML, ExportKind::GxpXML, joined(folder, fileName),
                      options.getExportParameters());
}

bool ADocumentExchange::exportToGxpX(ADocument& document, const AString& folder, const AString& fileName,
                                     const GxpXMLExportOptions& options)
{
    return exportView(document, options, GxpCADSystemFileType::GxpX, ExportKind::GxpX, joined(folder, fileName),
                      options.getExportParameters());
}

bool ADocumentExchange::exportToNZJJ(ADocument& document, const AString& folder, const NZJJSONExportOptions& options)
{
    return exportView(document, options, GxpCADSystemFileType::NZJJSONFolder, ExportKind::NZJJSON, folder.utf8(),
                      options.m_variant);
}

bool ADocumentExchange::exportToGBXML(ADocument& document, const AString& folder, const AString& fileName,
                                      const GxpGBXMLExportOptions& options)
{
    const std::string path = joined(folder, fileName);
    return exportViewWith(document, options, ExportKind::GBXML, path, false, [&](const ExchangeModel& model) {
        gxp::GbXmlProject project = options.project();
        project.latitude = options.m_latitude;
        project.longitude = options.m_longitude;
        project.elevation = options.m_elevation;
        project.buildingArea = options.m_buildingArea;
        return std::pair(path, gxp::writeGbXml(model, project, path));
    });
}

bool ADocumentExchange::exportToNZJ(ADocument& document, const AString& url, const NZJExportOptions& options)
{
    // The command tells the user that the publication failed; the cause goes to the log and the journal.
    const std::string address = url.utf8();
    const std::string shown = gxp::shownUrl(address);
    return exportAnnounced(document, ExportKind::NZJExchange, {options.getViewId()}, [&]() -> ExportOutcome {
        const auto* view = document.getElement<DBView>(options.getViewId());
        if (!view || view->getViewType() != ViewType::ThreeD)
            return {shown};
        const ExchangeModel model = modelOfView(document, *view, options.m_variant);
        const auto published = gxp::publishNzjToUrl(model, address, {.withParameters = options.m_variant});
        if (!published)
            FYI::fyiComment(AString(published.error().message));
        if (!options.getLogOutputPath().empty()) {
            const auto logged = gxp::writeNzjLog(options.getLogOutputPath().utf8(), model, address,
                                                 options.getLogVerbosity(), published);
            if (!logged)
                tellUser(logged.error());
        }
        return {shown, published.has_value()};
    });
}

double ADocumentExchange::computeBuildingArea(const ADocument& document)
{
    double squareFeet = 0;
    // Pads of the site are floors too, but no part of the building.
    for (const ElementId id : document.idsOf<Floor>())
        if (const auto* floor = document.getElement<Floor>(id); floor && floor->getCategoryId() == CAT_Floors)
            squareFeet += floor->getArea();
    return squareFeet * metresPerFoot * metresPerFoot;
}

} // namespace tlv
