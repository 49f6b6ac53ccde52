/*
 * Checks the name tables of two enums at their edges, where the values just past a range or a gap
 * must have no name.
 */
#include "TalvoUI/Api/FabricationPartBrowserOperation.h"
#include "TalvoUI/Api/NamedCommand.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

template <class E>
void expectNames(std::initializer_list<EnumName> cases)
{
    const auto names = enumNames(E()).enumerators;
    // Uses >= so that a repeated value is caught as well as a falling one.
    const auto outOfOrder = [](EnumName a, EnumName b) { return a.value >= b.value; };
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end(), outOfOrder), names.end());
    // EXPECT_STREQ holds two null pointers equal and null unequal to a string, so a nullptr case
    // asserts that the value has no name.
    for (const auto& [value, name] : cases)
        EXPECT_STREQ(Enum::getNameAsConstChar(static_cast<E>(value)), name) << value;
}

TEST(EnumNames, NameEveryEnumeratorAndNothingElse)
{
    expectNames<NamedCommand::Enum>({{-1, nullptr},
                                     {20, "RoofByFace"},
                                     {40986, "CheckSpelling"},
                                     {57605, nullptr},
                                     {59393, "StatusBar"},
                                     {59394, nullptr}});
    expectNames<FabricationPartBrowserOperation::Enum>(
        {{-2, nullptr}, {-1, "UnknownOperation"}, {16, "DisplayPartBrowserForCurrentViewport"}, {17, nullptr}});
}

} // namespace
} // namespace tlv
