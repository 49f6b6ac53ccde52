/*
 * Checks that elements written to a stream by one document can be applied to another, both from
 * the older format and when one element depends on another that arrives later. A sender document
 * makes the elements and the streams, and fresh receivers apply them inside an
 * UnrecordedChangeScope. Elements keep their ids on the way, so the tests look them up in the
 * receiver by the sender's ids.
 */
#include "StoreDB/Format/ElementStream.h"

#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TestModel/ModelFixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

/// Writes the fields as the second version of the program did.
class SecondVersionWriter final : public FieldWriter {
public:
    using FieldWriter::FieldWriter;

    // Used for the element's state alone; the entries around it are written by a plain
    // FieldWriter.
    ModelFormat format() const override { return ModelFormat::v2; }
};

/// A stream of one element, as a synchronise of the second version sent it.
std::string secondVersionStream(TestElement& element)
{
    std::string state;
    SecondVersionWriter fields(state);
    element.visitFields(fields);
    std::u16string units(state.begin(), state.end());
    // Where char is signed, a byte such as 0xE9 is widened to 0xFFE9. The cast cuts it back to
    // 0x00E9, so that each unit holds exactly one byte of the state.
    for (char16_t& unit : units)
        unit = static_cast<unsigned char>(unit);

    std::string bytes;
    FieldWriter stream(bytes);
    // The number of elements comes first, then the fields of each one; this stream holds one
    // element.
    std::size_t count = 1;
    std::int64_t id = element.getId().value();
    bool exists = true;
    AString className(element.getClassName());
    AString stateText(std::move(units));
    stream("count", count);
    stream("id", id);
    stream("exists", exists);
    stream("class", className);
    stream("state", stateText);
    return bytes;
}

TEST(ElementStreamTest, ElementsThatEarlierVersionsSentComeInWithTheirFieldsAndTheLaterOnesAtTheirDefaults)
{
    const TestDocument sender;
    TestElement& sent = sender.add<TestElement>(2.5);
    // Taken before the label is set, so the two streams differ in the element's content as well as
    // in format.
    const std::string earlier = secondVersionStream(sent);
    sender.edit([&] { sent.setLabel("from the current version"); });
    const std::string current = writeElementStream(*sender, {sent.getId()});
    ASSERT_NE(earlier, current);

    const TestDocument receiver;
    {
        const UnrecordedChangeScope unrecorded(*receiver);
        EXPECT_EQ(applyElementStream(earlier, *receiver), 1u);
    }
    const auto* received = receiver->getElement<TestElement>(sent.getId());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->value(), 2.5);
    EXPECT_TRUE(received->label().empty());

    // The same element again, now in the current fields, over the one that came before.
    {
        const UnrecordedChangeScope unrecorded(*receiver);
        EXPECT_EQ(applyElementStream(current, *receiver), 1u);
    }
    // `received` was fetched before the second stream and is still used here: applying over a
    // known id updates the element in place.
    EXPECT_EQ(received->label(), AString("from the current version"));
    EXPECT_EQ(countElementStream(earlier), 1u);
}

TEST(ElementStreamTest, AnElementComesInWithWhatItHangsOnEvenWhenThatComesInALaterStream)
{
    const TestDocument sender;
    const TestElement& host = sender.add<TestElement>(1.0);
    TestElement& mark = sender.add<TestElement>(2.0);
    sender.edit([&] { mark.setHostId(host.getId()); });
    const std::string markFirst = writeElementStream(*sender, {mark.getId()});
    const std::string hostLater = writeElementStream(*sender, {host.getId()});

    const TestDocument receiver;
    const TestDocument markAlone;
    {
        const UnrecordedChangeScope unrecorded(*receiver);
        // Both streams go in one call, and the mark stands before its host. The count of 2 shows
        // that the mark waited for the host instead of being dropped.
        EXPECT_EQ(applyElementStreams({markFirst, hostLater}, *receiver), 2u);
        const UnrecordedChangeScope alone(*markAlone);
        applyElementStream(markFirst, *markAlone);
    }
    ASSERT_NE(receiver->getElement(mark.getId()), nullptr);
    EXPECT_EQ(receiver->getElement(mark.getId())->getHostId(), host.getId());
    // With no host in the stream or in the document, the mark is left out rather than brought in
    // with a dangling host id.
    EXPECT_EQ(markAlone->getElement(mark.getId()), nullptr);
}

} // namespace
} // namespace tlv
