/*
 * Turns two constant tables into material elements of a document. Both public functions pass their
 * table to `addMaterials`, which adds one material per row through the document's material table
 * and answers the ids in row order. The tables are the only thing to edit when a finish changes.
 */
#include "SampleMaterials.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Materials/MaterialElem.h"
#include "TalvoDB/Materials/MaterialTable.h"
#include "TalvoDB/Parameters/CommonParams.h"

#include <span>

namespace tlv {
namespace {

struct SampleMaterial {
    // An empty `appearance` or `comments` means that the value is not set on the material at all.
    const char* name;
    const char* materialClass;
    const char* appearance;
    std::uint32_t color;
    const char* comments;
};

// Row order matters: `SampleHouse::materials` promises the "(system)" material last, so new
// finishes go above that row. The comments are stored exactly as written, with their double and
// trailing spaces.
constexpr SampleMaterial houseMaterials[] = {
    {"Brick, Common", "Masonry", "Brick - Common", 0xA0522D, ""},
    {"Plaster", "Finish", "Plaster - Smooth", 0xF2EFE6, "Upgraded  Obsolete "},
    {"Oak Flooring", "Wood", "Wood - Oak", 0xB8860B, "Upgraded"},
    {"Roof Tiles, Clay", "Ceramic", "Tile - Clay", 0x9B3B27, ""},
    {"Glass", "Glass", "Glass - Clear", 0xCFE8F0, "Clear float glass"},
    {"Concrete", "Concrete", "Concrete - Cast", 0xBEBEB6, ""},
    {"Timber, Glued Laminated", "Wood", "Wood - Pine", 0xD2A86B, ""},
    {"Garden Gravel", "Stone", "Stone - Granite", 0x9E9A90, "Check before release"},
    {"Default Wall (system)", "", "", 0x808080, "Obsolete"},
};

constexpr SampleMaterial templateMaterials[] = {
    {"Concrete", "Concrete", "Concrete - Cast", 0xBEBEB6, ""},
    {"Plaster", "Finish", "Plaster - Smooth", 0xF2EFE6, "Obsolete"},
    {"Default Wall (system)", "", "", 0x808080, ""},
};

Arr<ElementId> addMaterials(ADocument& document, std::span<const SampleMaterial> rows)
{
    MaterialTable table = StyleSettings::of(document).getMaterialTable();
    Arr<ElementId> ids;
    for (const SampleMaterial& row : rows) {
        Material material(row.name);
        material.setMaterialClass(row.materialClass);
        if (*row.appearance)
            material.setRenderingAsset_(RenderingAsset(row.appearance, RenderingAsset::Type::Appearance));
        material.setColor(Color::rgb(row.color));
        const ElementId id = table.addMaterial(material);
        // Comments are a parameter of the element, not of the `Material`, so they can be written
        // only once `addMaterial` has made the element and answered its id.
        if (*row.comments)
            document.getElement<MaterialElem>(id)->setParam(Param::comments.getId(),
                                                            ParamStorage(AString(row.comments)));
        ids.push_back(id);
    }
    return ids;
}

} // namespace

Arr<ElementId> addHouseMaterials(ADocument& document)
{
    return addMaterials(document, houseMaterials);
}

Arr<ElementId> addTemplateMaterials(ADocument& document)
{
    return addMaterials(document, templateMaterials);
}

} // namespace tlv
