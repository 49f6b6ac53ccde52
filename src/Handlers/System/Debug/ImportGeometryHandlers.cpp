// The developer's commands that bring a geometry, a mesh, a group of curves and points, or the faces or curves of a
// file of vertices into the model as one free shape of the generic models.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/FreeShapeCommandIds.h"
#include "ShapeKit/GeometryChecks.h"
#include "ShapeKit/ShapeFiles.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <algorithm>

namespace tlv {

/// What a geometry import reads: a node of a geometry file, or the faces or curves of a file of vertices.
enum class GeometryImportKind { Geometry, Mesh, Group, FaceSet, Curves, ClosedCurves };

namespace {

constexpr int lastImportKind = static_cast<int>(GeometryImportKind::ClosedCurves);

/// The words of the file dialog's filter, before the extension, for each kind.
const char* filterDescriptionOf(GeometryImportKind kind)
{
    switch (kind) {
    case GeometryImportKind::Geometry:
        return "Exported Geometry (*";
    case GeometryImportKind::Mesh:
        return "Exported Mesh (*";
    case GeometryImportKind::Group:
        return "Exported Group (*";
    case GeometryImportKind::FaceSet:
    case GeometryImportKind::Curves:
    case GeometryImportKind::ClosedCurves:
        break;
    }
    return "file with vertices (*";
}

const char* extensionOf(GeometryImportKind kind)
{
    namespace Files = DbgGeometryObjectFileOperator;
    switch (kind) {
    case GeometryImportKind::Geometry:
        return Files::FileExtension_Geometry;
    case GeometryImportKind::Mesh:
        return Files::FileExtension_Mesh;
    case GeometryImportKind::Group:
        return Files::FileExtension_GGroup;
    case GeometryImportKind::FaceSet:
    case GeometryImportKind::Curves:
    case GeometryImportKind::ClosedCurves:
        break;
    }
    return Files::FileExtension_VertexFile;
}

/// Faces and edges no longer name the categories and styles of the model that they were exported from.
void clearGeometryOfCategoriesAndStyles(ShapeNode& geometry, bool clearSubNodes)
{
    geometry.faceCategories.clear();
    geometry.faceStyles.clear();
    if (!clearSubNodes)
        return;
    for (const Owner<ShapeNode>& sub : geometry.subNodes) {
        if (sub)
            clearGeometryOfCategoriesAndStyles(*sub, true);
    }
}

/// Refused: the command ends with nothing created.
Owner<ShapeNode> refuse(const char* why)
{
    dbgWarn(why);
    return nullptr;
}

Owner<ShapeNode> loadNode(const AString& path)
{
    Expected<Owner<ShapeNode>, AString> loaded = DbgGeometryObjectFileOperator::loadGNodeFromFile(path);
    if (!loaded || !*loaded)
        return refuse("Was not able to load a gnode. Sad");
    return std::move(*loaded);
}

Owner<ShapeNode> loadFaceSet(const AString& path)
{
    FaceSet faces;
    if (failed(TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(path, false, &faces, nullptr)))
        return refuse("Was not able to get a healthy face set. Sad");
    if (faces.empty())
        return refuse("An empty face set - not a crime, but suspicious");
    TessShapeFactory factory;
    factory.addFaceSet(faces);
    OwnerArr<ShapeNode> nodes;
    bool notAsAsked = false;
    bool droppedFaces = false;
    std::vector<std::string> issues;
    if (failed(factory.build(TessBuildMode::Solid, nodes, notAsAsked, droppedFaces, issues)))
        return refuse("Was not able to build a face set. Sad");
    if (nodes.empty() || !nodes.front() || notAsAsked)
        return refuse("The face set was built but the output is doubtfull. Sad");
    return std::move(nodes.front());
}

Owner<ShapeNode> loadCurves(const AString& path, bool closed)
{
    OwnerArr<ShapeNode> curves;
    if (failed(TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(path, closed, nullptr, &curves)))
        return refuse("Vertex file is too troubled to process. Sad");
    if (curves.empty())
        return refuse("No curves to display - not a crime, but suspicious");
    auto group = std::make_unique<ShapeNode>();
    group->kind = ShapeNodeClass::Group;
    for (std::size_t index = curves.size(); index-- > 0;) {
        if (!curves[index]) {
            dbgWarn("And where is my curve? Strange.");
            continue;
        }
        curves[index]->tag = static_cast<int>(index);
        group->attachSubNode(std::move(curves[index]));
    }
    return group;
}

/// Checks and cleans what was loaded; the word for what it is, or nothing when it is refused.
std::optional<AString> checkedKindWord(ShapeNode& node)
{
    switch (node.kind) {
    case ShapeNodeClass::Geometry: {
        clearGeometryOfCategoriesAndStyles(node, true);
        const GeomValidationOptions options{.type = GeomValidationType::Sheet, .allowBorderlineIntersections = true};
        GeomValidationInfo info;
        if (!node.solid.validate(options, &info)) {
            dbgWarn("Invalid geometry was loaded");
            return std::nullopt;
        }
        return AString("geometry");
    }
    case ShapeNodeClass::PolyMesh:
        node.meshRefs.fill(ElementId());
        return AString("mesh");
    case ShapeNodeClass::Group:
        for (auto sub = node.subNodes.rbegin(); sub != node.subNodes.rend(); ++sub) {
            if (!*sub) {
                dbgWarn("Group contains an empty sub node. Should not be the case");
                return std::nullopt;
            }
            if ((*sub)->kind != ShapeNodeClass::Curve && (*sub)->kind != ShapeNodeClass::Point) {
                dbgWarn("Group contains a sub node which is not a curve or a point. Should not be the case");
                return std::nullopt;
            }
            (*sub)->reference = ElementId();
        }
        return AString("group");
    case ShapeNodeClass::Curve:
    case ShapeNodeClass::Point:
    case ShapeNodeClass::Text:
        break;
    }
    dbgWarn("GNode of unsupported class");
    return std::nullopt;
}

} // namespace

/// Brings the geometry of a file into the model as one free shape of the generic models.
class ImportGeometryAsFreeShapeHandler final : public ACommandHandler {
public:
    explicit ImportGeometryAsFreeShapeHandler(GeometryImportKind kind) : m_importKind(static_cast<int>(kind)) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getADocument() != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        if (!document)
            return Err::Success;
        if (m_importKind < 0 || m_importKind > lastImportKind) {
            dbgWarn("Strange - unsupported import type is requested");
            return Err::Success;
        }
        const auto kind = static_cast<GeometryImportKind>(m_importKind);
        const std::string extension = extensionOf(kind);
        AFileDialog dialog(AFileDialog::Mode::Open,
                           AString(filterDescriptionOf(kind) + extension + ")|*" + extension + "||*"));
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        const AString path = dialog.getPathName();

        Owner<ShapeNode> loaded = load(kind, path);
        if (!loaded)
            return Err::Success;
        const std::optional<AString> kindWord = checkedKindWord(*loaded);
        if (!kindWord)
            return Err::Success;

        FreeShape* shape = FreeShape::createElement(*document, CAT_GenericModel, FilePath(path).fileName(), *kindWord);
        if (!shape) {
            dbgWarn("Was not able to create a free shape. Sad");
            return Err::Success;
        }
        shape->setName(path);
        shape->setShape({loaded.get()});
        const Err regenerated = document->regenerate(RegenerateOptions("ImportGeometryAsFreeShapeHandler::execute"));
        if (succeeded(regenerated))
            document->updateAllViews();
        return regenerated;
    }

private:
    static Owner<ShapeNode> load(GeometryImportKind kind, const AString& path)
    {
        switch (kind) {
        case GeometryImportKind::Geometry:
        case GeometryImportKind::Mesh:
        case GeometryImportKind::Group:
            return loadNode(path);
        case GeometryImportKind::FaceSet:
            return loadFaceSet(path);
        case GeometryImportKind::Curves:
            return loadCurves(path, false);
        case GeometryImportKind::ClosedCurves:
            return loadCurves(path, true);
        }
        return nullptr;
    }

    int m_importKind;
};

namespace {

using Kind = GeometryImportKind;
using Handler = RegisteredHandler<ImportGeometryAsFreeShapeHandler>;

// In the order in which the geometry imports register.
const Handler importGeometry{FreeShapeCmd::ImportGeometry, Kind::Geometry};
const Handler importMesh{FreeShapeCmd::ImportMesh, Kind::Mesh};
const Handler importGroup{FreeShapeCmd::ImportGroup, Kind::Group};
const Handler importFaceSet{FreeShapeCmd::ImportFaceSetFromVertices, Kind::FaceSet};
const Handler importCurves{FreeShapeCmd::ImportCurvesFromVertices, Kind::Curves};
const Handler importClosedCurves{FreeShapeCmd::ImportClosedCurvesFromVertices, Kind::ClosedCurves};

} // namespace
} // namespace tlv
