/*
 * Checks casts between runtime classes, a link that watches an object without keeping it alive,
 * and slots that serve a class from outside it. The three tests share the chain from Square to
 * Shape to AObject, whose runtime classes the macro sets up. The slot test needs its objects to
 * die in a set order, so nested scopes decide what is still registered at each lookup.
 */
#include "Bedrock/Objects/AObject.h"
#include "Bedrock/Objects/DetachedVirtualSlot.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

class Shape : public AObject, public ReferenceableClass {
    TLV_RUNTIME_CLASS(Shape, AObject);
};

class Square : public Shape {
    TLV_RUNTIME_CLASS(Square, Shape);
};

struct ShapeSlot : DetachedVirtualSlot {
    ShapeSlot(StaticRegistrar& registrar, const ARuntimeClass* served) : DetachedVirtualSlot(registrar, served) {}
};

TEST(RuntimeClass, CastsAlongTheChainOnly)
{
    Shape shape;
    Square square;
    EXPECT_EQ(kindCast<Shape>(&square), &square);
    EXPECT_EQ(kindCast<Square>(&shape), nullptr);
    EXPECT_STREQ(static_cast<AObject&>(square).getClassName(), "Square");
}

TEST(ProxyLink, TurnsNullWithItsObjectAndNotWithACopy)
{
    auto square = std::make_unique<Square>();
    const ProxyLink<Shape> link = square.get();
    // The copy outlives the original, so a link that passed to a copy would still be set at the
    // end.
    const Square copy = *square;
    EXPECT_EQ(link.get(), square.get());
    square.reset();
    EXPECT_FALSE(link);
}

TEST(DetachedVirtualSlot, ServesItsClassOrTheNearestBaseAndKeepsTheFirst)
{
    using Lookup = DetachedVirtualSlot::Lookup;
    const ARuntimeClass* const square = Square::s_GetARunTimeClass();
    for (const Lookup lookup : {Lookup::Exact, Lookup::Inherited}) {
        DetachedVirtualSlot::StaticRegistrar registrar("Drawing", lookup);
        const ShapeSlot forShapes(registrar, Shape::s_GetARunTimeClass());
        {
            const ShapeSlot forSquares(registrar, square);
            // The duplicate is a temporary that dies within its own statement, so neither its
            // arrival nor its end may displace forSquares.
            WarningLog log;
            (void)ShapeSlot(registrar, square);
            EXPECT_THAT(log.take(), testing::ElementsAre("Square already has a Drawing slot."));
            EXPECT_EQ(DetachedVirtualSlot::get(square, registrar), &forSquares);
        }
        // With forSquares gone, Inherited climbs from Square to the Shape slot, while Exact finds
        // nothing.
        EXPECT_EQ(DetachedVirtualSlot::get(square, registrar), lookup == Lookup::Inherited ? &forShapes : nullptr);
        EXPECT_EQ(DetachedVirtualSlot::get(nullptr, registrar), nullptr);
    }
}

} // namespace
} // namespace tlv
