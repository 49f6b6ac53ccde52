#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Samples/BatchFixtures.h"
#include "Samples/DebugChecks.h"
#include "Samples/Lattice.h"
#include "Samples/SampleHouse.h"
#include "Samples/SpellingSample.h"
#include "Samples/Templates.h"
#include "Samples/WorksharedHouse.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/TalvoApplication.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace tlv {
namespace {

constexpr const char* usage = "Usage: talvo-make-sample FILE [NUMBER-OF-BOXES]\n"
                              "       talvo-make-sample --spelling FILE\n"
                              "       talvo-make-sample --checks FILE\n"
                              "       talvo-make-sample --templates FOLDER\n"
                              "       talvo-make-sample --batch FOLDER\n"
                              "       talvo-make-sample --central ADDRESS-OR-FOLDER\n";

bool writeModel(const FilePath& path, DocumentKind kind, const std::function<void(ADocument&)>& build)
{
    TalvoApplication& application = TalvoApplication::get();
    FileUtil::createDirectory(path.directory());
    const Stored<void> saved = saveModel(application.createDocument(kind, build), path);
    application.closeAllDocuments();
    if (!saved)
        std::fprintf(stderr, "%s\n", saved.error().message.utf8().c_str());
    return saved.has_value();
}

/// The house made workshared at a central address, or in a folder: its file central there, with the local copies.
bool writeSharedHouse(const AString& where)
{
    CentralAddress central{where.utf8()};
    if (!central.isServer() && FilePath(where).extension() != CentralAddress::fileExtension) {
        FileUtil::createDirectory(FilePath(where));
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", where);
        central.path = (FilePath(where) / "house.tlxc").native();
    }
    return writeWorksharedHouse(central);
}

bool writeTemplates(const FilePath& folder)
{
    return std::ranges::all_of(shippedTemplates(), [&](const ShippedTemplate& shipped) {
        return writeModel(folder / shipped.path, shipped.kind, shipped.build);
    });
}

} // namespace
} // namespace tlv

/// Writes the sample house, the house with notes to spell-check, the house with what the geometry checks find, a
/// lattice of boxes, the templates, or the files of the batch tests.
int main(int argc, char** argv)
{
    using namespace tlv;

    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(usage, stdout);
        return 0;
    }
    // A name that begins as an option does is an option mistyped, not a file to write.
    const bool namesAFile = argc > 1 && !first.starts_with('-');
    if (argc == 2 && namesAFile)
        return writeModel(argv[1], DocumentKind::Project, buildSampleHouse) ? 0 : 1;
    if (argc == 3 && AString(argv[1]) == "--spelling")
        return writeModel(argv[2], DocumentKind::Project, [](ADocument& d) { buildSpellingSample(d); }) ? 0 : 1;
    if (argc == 3 && AString(argv[1]) == "--checks")
        return writeModel(argv[2], DocumentKind::Project, [](ADocument& d) { buildDebugChecksSample(d); }) ? 0 : 1;
    if (argc == 3 && AString(argv[1]) == "--templates")
        return writeTemplates(argv[2]) ? 0 : 1;
    if (argc == 3 && AString(argv[1]) == "--batch")
        return writeBatchFixtures(argv[2]) && writeSourceTreeFixture(FilePath(argv[2]) / "sources") ? 0 : 1;
    if (argc == 3 && AString(argv[1]) == "--central")
        return writeSharedHouse(argv[2]) ? 0 : 1;
    if (const int count = argc == 3 && namesAFile ? AString(argv[2]).toInt().value_or(0) : 0; count > 0)
        return writeModel(argv[1], DocumentKind::Project, [count](ADocument& d) { buildLattice(d, count); }) ? 0 : 1;

    std::fputs(usage, stderr);
    return 2;
}
