/*
 * Checks which elements are drawn faint while a design option is edited or a sheet's viewport is
 * active. After every change catchUp() updates the scene, takes the follower's news and merges it
 * into the marks. The tests then compare the marks with an answer worked out element by element,
 * and check that the news stays short.
 */
#include "PaintedMarks.h"
#include "ShellMFC/Canvas/EditModeFollower.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// A follower of one view's scene, and the marks that the painter would keep from what it tells.
class FaintWhileEditing : public AppTest {
protected:
    void follow(ElementId view)
    {
        m_scene = ViewScene::of(*document().getElement<DBView>(view));
        m_follower = std::make_unique<EditModeFollower>(document(), *m_scene);
        catchUp();
    }

    void catchUp(ElementId activeViewport = {})
    {
        // The scene has to be current before the follower is asked. All news goes into the marks,
        // since partial news only makes sense on top of what came before.
        m_scene->update();
        latest = m_follower->takeNews(activeViewport);
        marks.take(latest);
    }

    /// The lasting elements of the scene that `faint` answers for.
    template <class Faint>
    Set<ElementId> expected(Faint faint)
    {
        Set<ElementId> ids;
        for (const auto& [id, entry] : m_scene->entries()) {
            const Element* element = document().getElement(id);
            // A scene entry may have no element in the document, hence the null check.
            if (element && !element->isTransient() && faint(*element))
                ids.insert(id);
        }
        return ids;
    }

    Set<ElementId> faint() const { return marks.faintIn(*m_scene); }
    std::size_t sceneSize() const { return m_scene->entries().size(); }

    const SampleHouse house = openSampleHouse();
    PaintedMarks marks;
    EditModeAppearance latest;

private:
    // Declared before the follower, which was built on this scene, so that the follower is
    // destroyed first.
    std::shared_ptr<ViewScene> m_scene;
    Owner<EditModeFollower> m_follower;
};

TEST_F(FaintWhileEditing, ADesignOptionBeingEditedNamesItsOwnElementsAndLeavesAllElseFaint)
{
    follow(house.optionView);
    DesignOptionMgr& options = DesignOptionMgr::of(document());
    // Reads the active option at each call, so it fits whichever option is being edited at the
    // time.
    const auto outsideOption = [&](const Element& element) {
        return element.getDesignOptionId() != options.getActiveOption();
    };

    options.onStartOptionEdit(house.secondaryOption);
    catchUp();
    EXPECT_TRUE(latest.isComplete);
    EXPECT_EQ(latest.others, PaintedMarks::Others::Faint);
    EXPECT_EQ(faint(), expected(outsideOption));
    EXPECT_THAT(faint(), Contains(house.southWall));
    EXPECT_THAT(faint(), Not(Contains(house.verandaRoof)));
    // All others are faint by default and only the exceptions are named. Naming each faint element
    // would exceed half of the scene.
    EXPECT_LT(namedCount(latest), sceneSize() / 2);

    // A change inside the option asks about what changed.
    edit([&] { document().getElement(house.verandaRoof)->markTouched(); });
    catchUp();
    // Partial news: the marks are right only because the earlier complete news is still in them.
    EXPECT_FALSE(latest.isComplete);
    EXPECT_EQ(faint(), expected(outsideOption));

    options.onStartOptionEdit({});
    catchUp();
    EXPECT_TRUE(latest.isComplete);
    EXPECT_THAT(faint(), IsEmpty());
}

TEST_F(FaintWhileEditing, AllOfASheetButItsActiveViewportIsFaint)
{
    follow(house.sheet);
    catchUp(house.planViewport);
    EXPECT_TRUE(latest.isComplete);
    EXPECT_EQ(faint(), expected([&](const Element& element) { return element.getId() != house.planViewport; }));
    EXPECT_THAT(faint(), Not(IsEmpty()));
    EXPECT_LT(namedCount(latest), sceneSize());

    // Called without a viewport, so none is active. The complete news drops every earlier mark.
    catchUp();
    EXPECT_TRUE(latest.isComplete);
    EXPECT_THAT(faint(), IsEmpty());
}

} // namespace
} // namespace tlv
