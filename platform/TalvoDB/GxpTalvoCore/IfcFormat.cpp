// IFC files, read through the Open Asset Import Library. Only the IFC2X3 schema is read; the library hands the model
// over Y-up, and the reader turns it back to this system's Z-up.

#include "ExchangeFiles.h"
#include "IfcImportRules.h"
#include "IsolatedRead.h"

#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <map>

namespace tlv::GxpIFCImportRules {
namespace {

struct ClassCategory {
    std::string_view ifcClass;
    std::string_view category;
};

/// The default categories by class. The first class of a category is the one that it exports as.
constexpr ClassCategory defaultCategories[] = {
    {"IfcWallStandardCase", "Walls"},
    {"IfcWall", "Walls"},
    {"IfcCurtainWall", "Walls"},
    {"IfcSlab", "Floors"},
    {"IfcRoof", "Roofs"},
    {"IfcCovering", "Ceilings"},
    {"IfcDoor", "Doors"},
    {"IfcWindow", "Windows"},
    {"IfcBeam", "Structural Framing"},
    {"IfcMember", "Structural Framing"},
    {"IfcColumn", "Structural Columns"},
    {"IfcFooting", "Structural Foundation"},
    {"IfcFurnishingElement", "Furniture"},
    {"IfcStair", "Stairs"},
    {"IfcStairFlight", "Stairs"},
    {"IfcRamp", "Ramps"},
    {"IfcRampFlight", "Ramps"},
    {"IfcRailing", "Railings"},
    {"IfcSite", "Topography"},
    {"IfcFlowTerminal", "Plumbing Fixtures"},
};

constexpr std::string_view leftOutClasses[] = {"IfcSpace", "IfcOpeningElement", "IfcOpeningStandardCase"};

} // namespace

// An unknown class gives an empty text, not an error.
std::string defaultCategoryOf(std::string_view ifcClass)
{
    for (const ClassCategory& row : defaultCategories)
        if (row.ifcClass == ifcClass)
            return std::string(row.category);
    return {};
}

// No exact inverse of `defaultCategoryOf`: "IfcWall" gives "Walls", but "Walls" gives
// "IfcWallStandardCase", whose row comes first. Reordering the table changes this answer.
std::string defaultClassOfCategory(std::string_view categoryName)
{
    for (const ClassCategory& row : defaultCategories)
        if (row.category == categoryName)
            return std::string(row.ifcClass);
    return {};
}

bool isLeftOut(std::string_view ifcClass)
{
    return std::ranges::find(leftOutClasses, ifcClass) != std::end(leftOutClasses);
}

CategoryRuleProvider makeDefaultCategoryRuleProvider()
{
    return [](std::string_view ifcClass) { return defaultCategoryOf(ifcClass); };
}

CategoryRuleProvider makeCategoryRuleProvider(CategoryLookup lookup)
{
    // The provider owns its lookup. An empty lookup, or one that answers with no value, leads to
    // the default category; an empty text is a claim like any other and gives an empty category
    // without falling back.
    return [lookup = std::move(lookup)](std::string_view ifcClass) {
        if (lookup)
            if (std::optional<std::string> claimed = lookup(ifcClass))
                return std::move(*claimed);
        return defaultCategoryOf(ifcClass);
    };
}

} // namespace tlv::GxpIFCImportRules

namespace tlv::gxp {
namespace {

constexpr std::string_view readSchema = "IFC2X3";
/// A GlobalId is 22 characters of a base-64 alphabet.
constexpr std::size_t globalIdLength = 22;
// Triangulation splits polygons into the three-cornered faces that `meshOf` keeps; joining lets
// neighbouring triangles share vertices.
constexpr unsigned int ifcPostProcessing = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices;

/// What the library's node name "<class>_<name>_<GlobalId>" says of an IFC object.
struct IfcNodeName {
    std::string ifcClass;
    std::string name;
    std::string globalId;
};

// The id is cut off by its fixed length from the end, since names and GlobalIds may themselves
// contain underscores. For "IfcWall_A_1_" and 22 characters, 34 in all, `classEnd` is 7 and
// `nameEnd` is 11, which gives the class "IfcWall" and the name "A_1".
std::optional<IfcNodeName> parseNodeName(std::string_view text)
{
    // The size is tested before the index is used, because for a text under 23 characters the
    // unsigned subtraction would wrap round to a huge position.
    if (!text.starts_with("Ifc") || text.size() < globalIdLength + 2 || text[text.size() - globalIdLength - 1] != '_')
        return std::nullopt;
    const std::size_t classEnd = text.find('_');
    const std::size_t nameEnd = text.size() - globalIdLength - 1;
    if (classEnd >= nameEnd + 1)
        return std::nullopt;
    IfcNodeName parsed{std::string(text.substr(0, classEnd)), "", std::string(text.substr(nameEnd + 1))};
    if (classEnd < nameEnd)
        parsed.name = std::string(text.substr(classEnd + 1, nameEnd - classEnd - 1));
    return parsed;
}

/// Back from the library's Y-up to Z-up.
XYZ zUp(const aiVector3D& point)
{
    // A quarter turn about the x axis: (1, 2, 3) becomes (1, -3, 2). The minus sign makes it a
    // rotation; merely swapping y and z would mirror the model and reverse the winding of its
    // triangles.
    return {point.x, -point.z, point.y};
}

Mesh meshOf(const aiMesh& source, const aiMatrix4x4& placement)
{
    Mesh mesh;
    mesh.vertices.reserve(source.mNumVertices);
    // The placement is given in the library's axes, so it is applied before the turn to Z-up.
    for (unsigned int v = 0; v < source.mNumVertices; ++v)
        mesh.vertices.push_back(zUp(placement * source.mVertices[v]));
    for (unsigned int f = 0; f < source.mNumFaces; ++f) {
        const aiFace& face = source.mFaces[f];
        // Points and lines stay as they are in triangulation and are dropped here. Their vertices
        // remain, so that the indices of the other faces still fit.
        if (face.mNumIndices == 3)
            mesh.triangles.push_back({face.mIndices[0], face.mIndices[1], face.mIndices[2]});
    }
    return mesh;
}

/// Walks the node tree: a node named for an IFC object starts an object; the nodes below it that are not objects
/// themselves (mapped items, relations) add their meshes to it.
class IfcSceneWalk {
public:
    IfcSceneWalk(const aiScene& scene, const GxpIFCImportRules::CategoryRuleProvider& rules)
        : m_scene(scene), m_rules(rules)
    {
    }

    void walk(const aiNode& node, const aiMatrix4x4& above, ExchangeObject* owner)
    {
        // Transformations are relative to the parent node, so they are multiplied on the way down
        // and a vertex ends up in the coordinates of the whole scene.
        const aiMatrix4x4 placement = above * node.mTransformation;
        const std::optional<IfcNodeName> named = parseNodeName(node.mName.C_Str());
        // Returns before the children are visited, so what is nested below a left-out object is
        // not read either.
        if (named && GxpIFCImportRules::isLeftOut(named->ifcClass))
            return;
        if (named)
            owner = &objectFor(*named);
        // Above the first node named for an object there is no owner, and meshes found there are
        // passed over.
        if (owner)
            for (unsigned int m = 0; m < node.mNumMeshes; ++m) {
                Mesh mesh = meshOf(*m_scene.mMeshes[node.mMeshes[m]], placement);
                if (!mesh.triangles.empty() && isSoundMesh(mesh))
                    owner->meshes.push_back(std::move(mesh));
            }
        for (unsigned int c = 0; c < node.mNumChildren; ++c)
            walk(*node.mChildren[c], placement, owner);
    }

    // Moves the objects out, so it is called once, after the walk. Objects that gathered no mesh,
    // such as a storey that merely groups others, are dropped here.
    ExchangeModel finish(std::string name)
    {
        ExchangeModel model{std::move(name), {}};
        for (ExchangeObject& object : m_objects)
            if (!object.meshes.empty())
                model.objects.push_back(std::move(object));
        return model;
    }

private:
    ExchangeObject& objectFor(const IfcNodeName& named)
    {
        // The size is the index that a new object will get, so `emplace_back` must follow a
        // successful insertion. A GlobalId met again leads to the first object, which gathers the
        // further meshes and keeps its first name and class.
        const auto [found, added] = m_byGlobalId.try_emplace(named.globalId, m_objects.size());
        if (!added)
            return m_objects[found->second];
        ExchangeObject& object = m_objects.emplace_back();
        object.id = named.globalId;
        object.name = named.name;
        object.className = named.ifcClass;
        object.category = m_rules ? m_rules(named.ifcClass) : std::string();
        object.parameters = {{"IfcGUID", named.globalId}, {"IfcClass", named.ifcClass}};
        return object;
    }

    // Scene and rules are held by reference and must outlive the walk.
    const aiScene& m_scene;
    const GxpIFCImportRules::CategoryRuleProvider& m_rules;
    std::deque<ExchangeObject> m_objects; // in the order of the file; a deque keeps the owners of the walk in place
    std::map<std::string, std::size_t> m_byGlobalId;
};

} // namespace

ExchangeResult<ExchangeModel> readIfc(const std::string& path, const GxpIFCImportRules::CategoryRuleProvider& rules)
{
    auto bytes = readFileBytes(path);
    if (!bytes)
        return Unexpected(bytes.error());
    if (const std::optional<std::string> problem = isoTextProblem(*bytes))
        return Unexpected(errorAbout(path, *problem));
    const std::vector<std::string> schemas = isoTextSchemas(*bytes);
    if (schemas.empty())
        return Unexpected(errorAbout(path, "its header names no schema"));
    // The first schema named in the header decides, by exact text, before the library sees any of
    // the data.
    if (schemas.front() != readSchema)
        return Unexpected(errorAbout(
            path, fmt::format("it is written in the schema {}; only {} files are read", schemas.front(), readSchema)));
    return readInChildProcess(path, [&]() -> ExchangeResult<ExchangeModel> {
        Assimp::Importer importer;
        // The hint "ifc" stands in for the file extension, which bytes in memory lack. The
        // importer owns the scene, so the walk has to finish while `importer` lives; the model
        // holds its own copies.
        const aiScene* scene = importer.ReadFileFromMemory(bytes->data(), bytes->size(), ifcPostProcessing, "ifc");
        if (!scene || !scene->mRootNode)
            return Unexpected(
                errorAbout(path, fmt::format("the IFC data cannot be read ({})", importer.GetErrorString())));
        IfcSceneWalk walk(*scene, rules);
        walk.walk(*scene->mRootNode, aiMatrix4x4(), nullptr);
        ExchangeModel model = walk.finish(std::filesystem::path(path).stem().string());
        if (model.objects.empty())
            return Unexpected(errorAbout(path, "it holds no objects with geometry"));
        return model;
    });
}

} // namespace tlv::gxp
