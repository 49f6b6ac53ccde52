#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ExchangeFixtures.h"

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
bool isSound(const ExchangeModel& model)
{
    for (const ExchangeObject& object : model.objects) {
        for (const Mesh& mesh : object.meshes) {
            for (const Mesh::Triangle& triangle : mesh.triangles) {
                for (const auto corner : triangle) {
                    if (corner >= mesh.vertices.size())
                        return false;
                }
            }
            for (const XYZ& vertex : mesh.vertices) {
                if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
                    return false;
            }
        }
    }
    return true;
}

/// Reads `rounds` damaged copies of `bytes`: each is read whole and sound, or refused with a message naming it.
void expectDamagedCopiesSoundOrRefused(Type type, const std::string& file, const std::string& bytes, int rounds)
{
    SCOPED_TRACE(file);
    const ScratchFolder folder;
    Mutator mutator;
    const std::string damagedName = "damaged-" + file;
    int refused = 0;
    for (int round = Mutator::rounds(rounds); round > 0; --round) {
        const std::string path = folder.write(damagedName, mutator.damage(bytes)).native();
        const ExchangeResult<ExchangeModel> read = formatOf(type).read(path);
        if (read) {
            ASSERT_TRUE(isSound(*read));
            continue;
        }
        ++refused;
        ASSERT_NE(read.error().message.find("\"" + damagedName + "\""), std::string::npos) << read.error().message;
    }
    EXPECT_GT(refused, 0);
}

TEST(DamagedExchangeFiles, OfOurOwnFormatsAreReadSoundOrRefusedWithAMessageThatNamesThem)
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

TEST(DamagedExchangeFiles, OfIfcAndStepAreReadSoundOrRefusedWithAMessageThatNamesThem)
{
    expectDamagedCopiesSoundOrRefused(Type::IFC, "small.ifc", fixtures::smallIfc(), 60);
    expectDamagedCopiesSoundOrRefused(Type::STEP, "tet.step", fixtures::smallStep, 60);
}

} // namespace
} // namespace tlv::gxp
