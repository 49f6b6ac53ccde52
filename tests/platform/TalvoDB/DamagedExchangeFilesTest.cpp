#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ExchangeFixtures.h"
#include "TestModel/ModelFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace tlv::gxp {
namespace {

using Type = GxpCADSystemFileType;

ExchangeModel sampleModel()
{
    ExchangeModel model{.name = "house", .objects = {}};
    ExchangeObject wall{.id = "w-1",
                        .name = "Wall",
                        .className = "IfcWall",
                        .category = "Walls",
                        .parameters = {{"Mark", "A"}},
                        .meshes = {}};
    wall.meshes.push_back(
        {.vertices = {{0, 0, 0}, {3.5, 0, 0}, {3.5, 0, 2.5}, {0, 0, 2.5}}, .triangles = {{0, 1, 2}, {0, 2, 3}}});
    model.objects.push_back(wall);
    model.objects.push_back(
        {.id = "f-2", .name = "Floor", .className = "", .category = "", .parameters = {}, .meshes = {}});
    return model;
}

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Whatever a reader hands over can be drawn: every corner names a vertex, and every vertex is a finite point.
bool isSound(const Mesh& mesh)
{
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        for (const auto corner : triangle) {
            if (corner >= mesh.vertices.size())
                return false;
        }
    }
    return std::ranges::all_of(mesh.vertices, [](const XYZ& vertex) {
        return std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.z);
    });
}

/// The options of an import of one file type with its default rules.
class ImportOptionsOf final : public GxpImportOptions {
public:
    explicit ImportOptionsOf(Type type) : m_type(type) {}
    Type fileType() const override { return m_type; }

private:
    Type m_type;
};

/// What the model layer told the user.
Arr<AString> told;

/// Reads `rounds` damaged copies of `bytes` as an update of the open model that imported the good file: each is taken
/// whole as sound shapes, or refused with a message naming it and leaving the model as it was.
void expectDamagedCopiesSoundOrRefused(Type type, const std::string& file, const std::string& bytes, int rounds)
{
    SCOPED_TRACE(file);
    const ScratchFolder folder;
    const UIIFunInstallation<void(const AString&)> tell{UIHook::reportCExceptionMessage,
                                                        [](const AString& text) { told.push_back(text); }};
    TestDocument open;
    ImportOptionsOf options(type);
    open.edit([&] {
        const Arr<ElementId> ids =
            ADocumentExchange::import(*open, AString(folder.write(file, bytes).native()), options);
        ASSERT_FALSE(ids.empty());
        options.setExternalDataGUID(*ImportOrLinkGUIDDataCell::tryToRetrieveGUID(*open->getElement(ids.front())));
    });
    const std::string model = modelSnapshot(*open);
    const int steps = open->getUndoMgr().undoCount();
    Mutator mutator;
    const std::string damagedName = "damaged-" + file;
    int refused = 0;
    for (int round = Mutator::rounds(rounds); round > 0; --round) {
        const AString path(folder.write(damagedName, mutator.damage(bytes)).native());
        told.clear();
        // Rolled back at the end of a round that reads the file, so that each round updates the same model.
        Transaction transaction(TransactionIdentity(), open.get());
        const Arr<ElementId> shapes = ADocumentExchange::update(*open, path, options);
        if (told.empty()) {
            for (const ElementId id : shapes)
                ASSERT_TRUE(std::ranges::all_of(open->getElement<FreeShape>(id)->meshes(),
                                                [](const Mesh& mesh) { return isSound(mesh); }));
            continue;
        }
        ++refused;
        ASSERT_EQ(told.size(), 1U);
        ASSERT_NE(told.front().utf8().find("\"" + damagedName + "\""), std::string::npos) << told.front().utf8();
        // A transaction that changed nothing leaves no step.
        transaction.commit();
        ASSERT_EQ(open->getUndoMgr().undoCount(), steps) << told.front().utf8();
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(modelSnapshot(*open), model);
}

TEST(DamagedExchangeFiles, OfOurOwnFormatsUpdateTheModelSoundlyOrAreRefusedWithAMessageThatNamesThem)
{
    const ScratchFolder folder;
    const struct {
        Type type;
        const char* file;
    } formats[] = {{Type::GxpXML, "house.gxpx"}, {Type::GxpX, "house.gxpxz"}, {Type::NZJJSON, "house.payload.json"}};
    for (const auto& [type, file] : formats) {
        const std::string good = (folder / file).native();
        ASSERT_TRUE(formatOf(type).write(sampleModel(), good, {}));
        expectDamagedCopiesSoundOrRefused(type, file, bytesOf(good), 300);
    }
}

TEST(DamagedExchangeFiles, OfIfcAndStepUpdateTheModelSoundlyOrAreRefusedWithAMessageThatNamesThem)
{
    expectDamagedCopiesSoundOrRefused(Type::IFC, "small.ifc", fixtures::smallIfc(), 60);
    expectDamagedCopiesSoundOrRefused(Type::STEP, "tet.step", fixtures::smallStep, 60);
}

} // namespace
} // namespace tlv::gxp
