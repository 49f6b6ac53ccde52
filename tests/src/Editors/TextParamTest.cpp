/*
 * Parameter values shown as text in the view are edited in place, mostly through the label of the
 * front door's tag. One command serves tags and the elements they tag, the other takes a picked
 * text node of an element. Both return whether there is anything to edit and hand back an editor,
 * which the test must start before a control can appear. The tests then check messages, warnings
 * and the model.
 */
#include "TestApp/AppTest.h"

#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GRichText.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Controls/CanvasControl.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoUI/Editors/TextControl/TextControlParamUI.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TagLabels : public AppTest {
protected:
    static CanvasValueControl* control() { return CanvasValueControl::getActive(); }

    void commit(const AString& text)
    {
        ASSERT_NE(control(), nullptr);
        control()->enterText(text);
        key(Char::Enter);
    }

    // Returns false without starting anything when the command declines. An empty extra stands for
    // no further element.
    bool editLabelOf(const Set<HostOrLinkElementId>& tagged, HostOrLinkElementId extra = {})
    {
        std::shared_ptr<Editor> editor;
        if (!onTagElemParamCommand(&document(), &view(), &label, tagged, extra, tag.getId(), tag.getId(), nullptr, {},
                                   &editor))
            return false;
        startEditor(std::move(editor));
        return true;
    }

    AString markOf(ElementId id) { return document().getElement(id)->getParam(Param::mark.getId()).as<AString>(); }

    // Members are initialised in the order of their declaration: tag needs the opened house, and
    // label needs tag, so these three must keep their order.
    const SampleHouse house = openSampleHouse();
    IndependentTag& tag = *document().getElement<IndependentTag>(house.frontDoorTag);
    const Pick label{tag.getId(), IndependentTag::labelTag};
};

TEST_F(TagLabels, AValueOfTheTypeIsCheckedAndThenChangedOnlyWithConsent)
{
    edit([&] { tag.setFact(tagLabelParam, Param::width.getId()); });
    const std::string before = modelSnapshot(document());
    DialogScript dialogs;
    doubleClick(*tag.getLocation());

    // Answers are used up in turn: Ok for the unreadable "wide", Ok for the refused 0, and No when
    // asked whether to change the width to 1.4 m.
    dialogs.press(ButtonId::Ok).press(ButtonId::Ok).press(ButtonId::No);
    commit("wide");
    commit("0");
    EXPECT_THAT(dialogs.last().text, HasSubstr("Width"));
    commit("1.4 m");
    EXPECT_EQ(control(), nullptr);
    // Answering No closes the control and leaves the document exactly as it was.
    EXPECT_EQ(modelSnapshot(document()), before);

    dialogs.press(ButtonId::Yes);
    click(*tag.getLocation());
    commit("1.4 m");
    EXPECT_EQ(view().getGRep_Impl(tag.getId())->findNode(IndependentTag::labelTag)->as<GText>()->text(), "1400 mm");
    EXPECT_EQ(undoName(), "Edit Value");
}

TEST_F(TagLabels, ValuesThatDifferAreEditedTogetherOnlyThroughATagWithSeveralLeaders)
{
    WarningLog warnings;
    // The door and the window have different marks and the tag lacks several leaders. The command
    // still hands back an editor, but it opens no control and is gone after the next pointer move.
    ASSERT_TRUE(editLabelOf({{house.frontDoor}}, {house.livingWindow}));
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("must match")));
    EXPECT_EQ(control(), nullptr);
    moveTo({});
    EXPECT_TRUE(editing().isIdle());

    edit([&] { tag.setFact(tagHasManyLeaders, true); });
    ASSERT_TRUE(editLabelOf({{house.frontDoor}, {house.livingWindow}}));
    // With several leaders the differing marks may be edited together. No common value exists, so
    // the text starts empty.
    EXPECT_EQ(control()->getText(), "");
    commit("Both");
    EXPECT_EQ(markOf(house.frontDoor), "Both");
    EXPECT_EQ(markOf(house.livingWindow), "Both");
}

TEST_F(TagLabels, WhatCannotBeTypedOverGetsNoEditor)
{
    WarningLog warnings;
    EXPECT_FALSE(editLabelOf({}));
    EXPECT_FALSE(editLabelOf({{ElementId(987654)}}));
    EXPECT_FALSE(editLabelOf({{house.lawn, {house.frontDoor}}}));
    // A single warning is expected for the three calls, so the empty set and the unknown id are
    // declined silently.
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("linked documents")));

    // Each row fails for another reason: no graphics, no such node, a node that is not text, an id
    // that is no built-in parameter, and a read-only parameter. The level in the last row is
    // declined without a warning.
    const struct {
        ElementId textElement;
        int node;
        ElementId param;
        Arr<std::string> warned;
    } cases[] = {
        {house.groundLevel, 0, Param::mark.getId(), {"expected GRep"}},
        {tag.getId(), 99, Param::mark.getId(), {"could not find tag in GRep"}},
        {house.gridA, 0, Param::mark.getId(), {"expected GText or GRichText"}},
        {tag.getId(), 0, paramOfPick, {"Built-in parameter expected", "could not find ParamDef"}},
        {tag.getId(), 0, Param::area.getId(), {"parameter is read only"}},
        {tag.getId(), 0, Param::level.getId(), {}},
    };
    for (const auto& [textElement, node, param, warned] : cases) {
        const Pick pick(textElement, node);
        std::shared_ptr<Editor> editor;
        EXPECT_FALSE(
            onElemParamCommand(&document(), &view(), &pick, house.frontDoor, textElement, {}, nullptr, &editor, param));
        // take empties the log, so each row is compared with its own warnings alone.
        EXPECT_EQ(warnings.take(), warned);
    }
}

TEST_F(TagLabels, TheControlStandsAtThePointThatABlockOfTextIsAlignedBy)
{
    // Static, because a local class cannot use the automatic variables of the function around it.
    static constexpr int blockTag = 5;
    class Sign final : public TestElement {
        GRepPtr createGraphics(const DBView&) const override
        {
            auto rep = std::make_shared<GElement>();
            rep->add<GRichText>("Two\nlines", TextPlacement{{10, 10, 0}, 2, HorizontalAlign::Center}).setTag(blockTag);
            return rep;
        }
    };

    ElementId sign;
    edit([&] { sign = document().addElement(std::make_unique<Sign>()); });
    const Pick pick(sign, blockTag);
    const Trf shift = Trf::translation({5, 0, 0});
    std::shared_ptr<Editor> editor;
    // The shift by 5 has to be applied to the text's own point, so (10, 10) becomes the (15, 10)
    // looked up below.
    ASSERT_TRUE(onElemParamCommand(&document(), &view(), &pick, house.southWall, sign, {UnitSystem::Imperial}, &shift,
                                   &editor, Param::length.getId()));
    startEditor(std::move(editor));

    const XYZ page = gView().localToPage({15, 10, 0});
    const ClientRect frame = control()->getClientRect();
    EXPECT_NEAR((frame.left + frame.right) / 2, page.x, 1.5);
    EXPECT_NEAR(frame.bottom, page.y, 7);
    // The units passed with the command decide the text: the wall's length, about 12 metres, is
    // shown in feet.
    EXPECT_TRUE(control()->getText().startsWith("39'"));
}

} // namespace
} // namespace tlv
