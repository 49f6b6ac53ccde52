#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/ADocument.h"
#include "TestApp/AppTest.h"

namespace tlv {
namespace {

using WorksetsCommand = AppTest;

TEST_F(WorksetsCommand, IsOfferedInProjectsAndNeverInFamilies)
{
    openSampleHouse();
    EXPECT_TRUE(isEnabled(Cmd::Worksets));
    openDocument([](ADocument& family) { family.setKind(DocumentKind::Family); });
    EXPECT_FALSE(isEnabled(Cmd::Worksets));
}

} // namespace
} // namespace tlv
