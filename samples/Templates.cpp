/*
 * Describes the templates that ship with the program and how to build the content of each.
 * `shippedTemplates` answers a list of paths, kinds and build functions; no document is touched
 * until a caller runs a build function on one. The two project templates share a builder and
 * differ only in their `TemplateUnits`, so that both get round sizes. The family templates get a
 * single type and one or two views to draw in.
 */
#include "Templates.h"

#include "SampleMaterials.h"

#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/Grid.h"
#include "TalvoDB/Building/HostType.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/TilePatternType.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {
namespace {

/// Round sizes in one system of units: multiples of its building module, 100 mm or 4 inches.
struct TemplateUnits {
    UnitSystem system;
    // In the document's unit of length, the foot, whereas `sizePerModule` is in the unit that
    // names show.
    double module;
    const char* sizePattern;
    int sizePerModule;

    // Gives the size as names show it: 3 modules read 300 in metric and 12" in customary units.
    // The pattern prints no decimals, so choose module counts that come out whole, as 4.5 does
    // with 450 and 18".
    AString size(double modules) const { return AString::format(sizePattern, modules * sizePerModule); }
};

constexpr TemplateUnits metricUnits{UnitSystem::Metric, millimeters(100), "%.0f", 100};
// A third of a foot is 4 inches, which is why `sizePerModule` is 4 here.
constexpr TemplateUnits customaryUnits{UnitSystem::Imperial, 1.0 / 3, "%.0f\"", 4};

// Draws four lines each way, one more than there are bays. With a spacing of 4.8 m they lie at 0,
// 4.8, 9.6 and 14.4 m, and each runs from -1.6 m to 16 m, a third of a bay beyond the outermost
// lines.
void addGrid(ADocument& document, double spacing)
{
    constexpr int bays = 3;
    const ElementId type = document.add<AnnotationType>(CAT_Grids, "Grid", "Bubble", millimeters(4)).getId();
    const double from = -spacing / 3;
    const double to = bays * spacing - from;
    for (int line = 0; line <= bays; ++line) {
        const double offset = line * spacing;
        // Lines at a fixed x are lettered A to D and those at a fixed y numbered 1 to 4. The
        // numbered ones are drawn backwards, from the high end to the low one.
        document.add<Grid>(type, std::string(1, static_cast<char>('A' + line)), Segment{{offset, from}, {offset, to}});
        document.add<Grid>(type, AString::number(line + 1), Segment{{to, offset}, {from, offset}});
    }
}

void addProjectTypes(ADocument& document, const TemplateUnits& units)
{
    const auto host = [&](ElementId category, const char* family, const char* name, double modules) {
        // The inner parentheses make the joined text an `AString` first; `name + " "` alone would
        // try to add two pointers. The result reads like "Exterior 300".
        document.add<HostType>(category, family, name + (" " + units.size(modules)),
                               Construction{modules * units.module});
    };
    host(CAT_Walls, "Basic Wall", "Exterior", 3);
    host(CAT_Walls, "Basic Wall", "Partition", 1);
    host(CAT_Floors, "Floor", "Slab", 2);
    host(CAT_Roofs, "Basic Roof", "Warm Roof", 3);

    const auto symbol = [&](ElementId category, const char* family, FamilyForm form, const XYZ& modules) {
        const XYZ size = modules * units.module;
        const FamilyShape shape{form, size.x, size.y, size.z, Color::rgb(0xc9a06a)};
        // An opening is named by width and height, anything else by width and depth. In metric
        // units a door of 9 by 2 by 21 modules becomes "900 x 2100" and the table "1800 x 900".
        const AString name = units.size(modules.x) + " x " + units.size(shape.isOpening() ? modules.z : modules.y);
        document.add<FamilySymbol>(category, family, name, shape);
    };
    symbol(CAT_Doors, "Flush Door", FamilyForm::Door, {9, 2, 21});
    symbol(CAT_Windows, "Casement Window", FamilyForm::Window, {12, 2, 12});
    symbol(CAT_Furniture, "Table", FamilyForm::Table, {18, 9, 7.5});
    symbol(CAT_Furniture, "Chair", FamilyForm::Chair, {4.5, 4.5, 9});
    document.add<ViewportAttributes>("Viewport", "With Title", true);
    document.add<TilePatternType>("Running Bond", "RunningBond");
    document.add<TilePatternType>("Stack Bond", "StackBond");
}

// Call this last: it regenerates the document and then fits the camera of each view, so whatever
// is added afterwards is not taken into account.
void frameTemplateViews(ADocument& document, ElementId active)
{
    document.regenerate();
    for (ElementId id : document.getAllDBViews())
        document.getElement<DBView>(id)->fitCamera();
    document.setActiveViewId(active);
}

// Makes a level and a plan of it under the same name. The id answered is that of the plan, ready
// to be made the active view, not that of the level.
ElementId addStorey(ADocument& document, const char* name, double elevation)
{
    return document.add<DBViewPlan>(name, document.add<Level>(name, elevation).getId()).getId();
}

void buildProjectTemplate(ADocument& document, const TemplateUnits& units)
{
    document.setDisplayUnitSystem(units.system);
    const ElementId groundPlan = addStorey(document, "Level 1", 0);
    // Thirty modules are 3 m in metric and 10 feet in customary units.
    addStorey(document, "Level 2", 30 * units.module);
    document.add<DBView3d>("3D");
    addGrid(document, 48 * units.module);
    addProjectTypes(document, units);
    // Runs after `addProjectTypes`, so that the symbols of doors, windows and furniture exist by
    // now.
    FamilyBase::adoptSymbols(document);
    addTemplateMaterials(document);
    frameTemplateViews(document, groundPlan);
}

void addFamilyType(ADocument& document, ElementId category)
{
    auto& type = document.add<ElementType>();
    type.setCategoryId(category);
    type.setFamilyName("New Family");
    type.setName("Type 1");
}

// For families modelled in space: a reference level with its plan, which becomes the active view,
// and a 3D view. The lambda holds the category by value because it runs long after this call has
// returned. The path is kept as a bare pointer, so pass a string literal.
ShippedTemplate modelFamily(const char* path, ElementId category)
{
    return {path, DocumentKind::FamilyTemplate, [category](ADocument& document) {
                addFamilyType(document, category);
                document.setActiveViewId(addStorey(document, "Reference Level", 0));
                document.add<DBView3d>("3D");
            }};
}

// For families drawn flat: a drafting view takes the place of the level and the 3D view.
ShippedTemplate flatFamily(const char* path, ElementId category)
{
    return {path, DocumentKind::FamilyTemplate, [category](ADocument& document) {
                addFamilyType(document, category);
                document.setActiveViewId(document.add<DBViewDrafting>("Drawing").getId());
            }};
}

void buildTitleBlockTemplate(ADocument& document)
{
    addFamilyType(document, CAT_TitleBlocks);
    frameTemplateViews(document, document.add<DBViewSheet>("A2", "Title Block").getId());
}

} // namespace

// Paths are relative to the templates folder and include the subfolders, which the writer has to
// create.
Arr<ShippedTemplate> shippedTemplates()
{
    return {
        {"Metric.ttx", DocumentKind::ProjectTemplate, [](ADocument& d) { buildProjectTemplate(d, metricUnits); }},
        {"US Customary.ttx", DocumentKind::ProjectTemplate,
         [](ADocument& d) { buildProjectTemplate(d, customaryUnits); }},
        modelFamily("Families/Generic Model.tqt", CAT_GenericModel),
        modelFamily("Families/Furniture.tqt", CAT_Furniture),
        flatFamily("Families/Detail Component.tqt", CAT_DetailComponents),
        flatFamily("Families/Profile.tqt", CAT_ProfileFamilies),
        flatFamily("Annotations/Generic Annotation.tqt", CAT_GenericAnnotation),
        modelFamily("Conceptual Mass/Mass.tqt", CAT_Mass),
        {"Title Blocks/A2.tqt", DocumentKind::FamilyTemplate, buildTitleBlockTemplate},
    };
}

} // namespace tlv
