/*
 * Writes two trees of test files from tables of relative paths. Model entries pair a path with a
 * build function, which runs in a newly created document that is then saved and closed; text
 * entries are written as they stand. The batch tree goes models first, then texts, then a damaged
 * copy cut from the saved house. The first failure is printed and ends the run, leaving the files
 * written so far in place.
 */
#include "BatchFixtures.h"

#include "Bedrock/Files/FileUtil.h"
#include "Samples/Lattice.h"
#include "Samples/SampleHouse.h"
#include "Samples/Templates.h"
#include "ShapeKit/Lengths.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewPlan.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>

namespace tlv {
namespace {

// One model to save: its path below the target folder, the kind of document to create and the
// function that fills it.
struct ModelFixture {
    const char* path;
    DocumentKind kind;
    std::function<void(ADocument&)> build;
};

// Written as plain text whatever the suffix says: Broken.tqf and old.tlx are such files.
struct TextFixture {
    const char* path;
    const char* text;
};

std::function<void(ADocument&)> familyFile(const FamilyFixture& family)
{
    // Captured by value, because the FamilyFixture that modelFixtures() passes is a temporary,
    // gone before the function runs. The copy shares the typeName pointer, so that text must live
    // as long as the function, as a literal does.
    return [family](ADocument& document) { buildFamilyFile(document, family); };
}

Arr<ModelFixture> modelFixtures()
{
    const auto templates = shippedTemplates();
    // Copies the build function out, so that it outlives the local list of templates. The name
    // must be a path that shippedTemplates() has, because the search result is used directly.
    const auto shipped = [&](const char* name) {
        return std::ranges::find_if(templates, [&](const ShippedTemplate& t) { return AString(t.path) == name; })
            ->build;
    };
    // Sizes run width, depth, height: the door "900 x 2100" is 900, 50, 2100, while the desk "1200
    // x 600" is 1200, 600, 740. The .tgx file is built from the template listed as US
    // Customary.ttx. The path projects/house.tlx is named again in writeBatchFixtures(), so the
    // two must change together.
    return {
        {"projects/house.tlx", DocumentKind::Project, [](ADocument& d) { buildSampleHouse(d); }},
        {"projects/small/lattice.tlx", DocumentKind::Project, [](ADocument& d) { buildLattice(d, 40); }},
        {"projects/SHED.TLX", DocumentKind::Project, [](ADocument& d) { buildLattice(d, 10); }},
        {"families/furniture/Desk.tqf", DocumentKind::Family,
         familyFile({CAT_Furniture, FamilyForm::Table, "1200 x 600", 1200, 600, 740})},
        {"families/furniture/Chair.tqf", DocumentKind::Family,
         familyFile({CAT_Furniture, FamilyForm::Chair, "450 x 450", 450, 450, 900})},
        {"families/doors/Flush Door.tqf", DocumentKind::Family,
         familyFile({CAT_Doors, FamilyForm::Door, "900 x 2100", 900, 50, 2100})},
        {"families/doors/old/Flush Door.tqf", DocumentKind::Family,
         familyFile({CAT_Doors, FamilyForm::Door, "800 x 2000", 800, 50, 2000})},
        {"templates/Metric.ttx", DocumentKind::ProjectTemplate, shipped("Metric.ttx")},
        {"templates/US Customary.tgx", DocumentKind::ProjectTemplate, shipped("US Customary.ttx")},
        {"templates/Families/Furniture.tqt", DocumentKind::FamilyTemplate, shipped("Families/Furniture.tqt")},
    };
}

// Chair.txt has no Depth or Height column and ends in a word, oak, where Desk.txt has numbers
// throughout. The material tables are separated by tabs and include a quoted name, empty fields
// and an indented comment line, so tidying their whitespace or quotes would change what a reader
// is given.
constexpr TextFixture textFixtures[] = {
    {"families/furniture/Desk.txt", "Type,Width,Depth,Height\nDesk 1400,1400,700,740\nDesk 1600,1600,800,740\n"},
    {"families/furniture/Chair.txt", "Type,Width,Colour\nChair,450,oak\n"},
    {"families/broken/Broken.tqf", "This is not a model file.\n"},
    {"MaterialUpgrade2.txt", "// Material\tClass\tAppearance\tDescription\tSource\n"
                             "\"Masonry - Brick\"\tMasonry\tBrick - Glazed\tGlazed brick\tupgrade\n"
                             "Finish - Plaster\tplaster\tPlaster - Smooth\t\tupgrade\n"
                             "  // Concrete\tConcrete\tConcrete - Cast\n"
                             "Concrete\tStructure\tConcrete - Cast\tCast concrete\ttemplate\n"},
    {"MaterialUpgrade3.txt", "// Material\tPhysical property set\tSource\n"
                             "Concrete\tConcrete C30/37\ttemplate\n"
                             "Wood - Glued Laminated Timber\tGlulam GL24h\tupgrade\n"
                             "Masonry - Brick\tClay Brick\tupgrade\n"
                             "Finish - Plaster\t\tnone\n"},
    {"PropertySets.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<propertySetLibrary>\n"
                         "  <propertySet name=\"Concrete C30/37\" type=\"physical\">\n"
                         "    <property name=\"density\" value=\"2400 kg/m3\"/>\n"
                         "    <property name=\"youngsModulus\" value=\"33 GPa\"/>\n"
                         "  </propertySet>\n"
                         "  <propertySet name=\"Glulam GL24h\" type=\"physical\">\n"
                         "    <property name=\"density\" value=\"420 kg/m3\"/>\n"
                         "  </propertySet>\n"
                         "  <propertySet name=\"Mineral Wool\" type=\"thermal\">\n"
                         "    <property name=\"conductivity\" value=\"0.035 W/(m K)\"/>\n"
                         "  </propertySet>\n"
                         "</propertySetLibrary>\n"},
};

/// A source tree that breaks each rule of the context-name scan once, with a model file where none may lie.
constexpr TextFixture sourceTreeFixtures[] = {
    {"regression/coverage/old.tlx", "A model that belongs elsewhere.\n"},
    {"source/Alpha/Foo.h", "#pragma once\n#define DECLARE_CONTEXT_NAME(name, value) enum { name = value "
                           "};\nDECLARE_CONTEXT_NAME(Other, 2)\n"},
    {"source/Alpha/Foo.cpp",
     "#include \"Foo.h\"\nDECLARE_CONTEXT_NAME(FooCtx, 1)\nDECLARE_CONTEXT_NAME(UnusedCtx, 2)\n"
     "void a() { run(doc, FooCtx); }\nvoid b() { bar(x, FooCtx, y); }\nvoid c() { baz(x, FooCtx); }\n"},
    {"source/Beta/foo.cpp", "DECLARE_CONTEXT_NAME(BetaCtx, 3)\n\nvoid f() { g(a, BetaCtx); }\n"},
    {"source/Beta/Notes.cpp", "// Declares nothing, and so is no duplicate of anything.\n"},
    {"source/Beta/x.hpp", "DECLARE_CONTEXT_NAME(Ignored, 4)\n"},
};

bool complain(const AString& message)
{
    // The answer is always false, so that a caller can report and fail in one return statement.
    std::fprintf(stderr, "%s\n", message.utf8().c_str());
    return false;
}

bool writeTextFixtures(const FilePath& folder, std::span<const TextFixture> fixtures)
{
    for (const TextFixture& fixture : fixtures) {
        const FilePath path = folder / FilePath(fixture.path);
        if (!FileUtil::createDirectory(path.directory()) || !FileUtil::memoryToFile(fixture.text, path))
            return complain("cannot write " + path.asAString());
    }
    return true;
}

bool writeModelFixture(const FilePath& path, DocumentKind kind, const std::function<void(ADocument&)>& build)
{
    TalvoApplication& application = TalvoApplication::get();
    FileUtil::createDirectory(path.directory());
    // Saving must come before closeAllDocuments(), which ends the new document. The result is kept
    // until afterwards, so that a failed save closes it too. Callers should have no other document
    // open in the application, as it would be closed as well.
    const Stored<void> saved = saveModel(application.createDocument(kind, build), path);
    application.closeAllDocuments();
    return saved ? true : complain(saved.error().message);
}

/// The first half of a sound file: its checksums no longer match.
bool writeTruncatedCopy(const FilePath& sound, const FilePath& path)
{
    const std::optional<std::string> bytes = FileUtil::readFile(sound);
    // The division rounds down: 1001 bytes leave 500. A source that cannot be read ends here too,
    // reported under the path of the copy.
    if (!bytes || !FileUtil::memoryToFile(bytes->substr(0, bytes->size() / 2), path))
        return complain("cannot write " + path.asAString());
    return true;
}

} // namespace

void buildFamilyFile(ADocument& document, const FamilyFixture& family)
{
    const FamilyShape shape{family.form, millimeters(family.width), millimeters(family.depth),
                            millimeters(family.height), Color::rgb(0xa07850)};
    document.add<FamilySymbol>(family.category, "", family.typeName, shape);
    // The level comes before the plan, which is made from the level's id.
    const ElementId level = document.add<Level>("Reference Level", 0).getId();
    document.setActiveViewId(document.add<DBViewPlan>("Reference Level", level).getId());
    document.add<DBView3d>("3D");
}

bool writeBatchFixtures(const FilePath& folder)
{
    for (const ModelFixture& fixture : modelFixtures()) {
        if (!writeModelFixture(folder / FilePath(fixture.path), fixture.kind, fixture.build))
            return false;
    }
    if (!writeTextFixtures(folder, textFixtures))
        return false;
    // Must stay behind the loop, because it reads back the house that the loop saved.
    return writeTruncatedCopy(folder / FilePath("projects/house.tlx"), folder / FilePath("projects/damaged.tlx"));
}

bool writeSourceTreeFixture(const FilePath& folder)
{
    // Needs no TalvoApplication, as even the .tlx file of this tree is a line of text.
    return writeTextFixtures(folder, sourceTreeFixtures);
}

} // namespace tlv
