/*
 * Supplies the walkthrough kind of animation: a static registration hands ViewerAnimator a test
 * and a maker, and the class counts and shows the frames of a 3D viewer's path. The viewer and its
 * path are looked up by id at each call and no pointer to them is kept, so a viewer that is gone
 * reads as no frames.
 */
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Animation/ViewerAnimator.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/Viewer.h"

#include <cmath>

namespace tlv {
namespace {

/// Travels a walkthrough's path: a frame places the camera, and what the views show follows at their next paint.
class WalkthroughAnimator final : public ViewerAnimator {
public:
    using ViewerAnimator::ViewerAnimator;

    static bool animates(const ADocument&, const Viewer& viewer)
    {
        const auto* walkthrough = kindCast<Viewer3d>(&viewer);
        const WalkthroughPath* path = walkthrough ? walkthrough->getWalkthroughPath() : nullptr;
        return path && path->isValid();
    }

    static Owner<ViewerAnimator> make(ADocument& document, ElementId viewer)
    {
        return std::make_unique<WalkthroughAnimator>(document, viewer);
    }

    int getFrameCount() const override
    {
        const WalkthroughPath* walkthrough = path();
        // A count of 0 makes play() return at once and setActiveFrame() refuse each frame.
        return walkthrough ? walkthrough->frameCount : 0;
    }

    double getActiveFrame() const override
    {
        const WalkthroughPath* walkthrough = path();
        return walkthrough ? walkthrough->getActiveFrame() : 1;
    }

    bool setActiveFrame(double frame, const AString&) override
    {
        auto* walkthrough = viewer();
        // The range is tested before rounding: with 10 frames, 2.6 becomes frame 3, but 0.6 and
        // 10.4 are refused. A false result also ends playback in advance().
        if (!walkthrough || frame < 1 || frame > getFrameCount() || !walkthrough->setActiveFrame(std::round(frame)))
            return false;
        getDocument().updateAllViews();
        return true;
    }

private:
    Viewer3d* viewer() const { return getDocument().getElement<Viewer3d>(getViewerId()); }

    const WalkthroughPath* path() const
    {
        const Viewer3d* walkthrough = viewer();
        return walkthrough ? walkthrough->getWalkthroughPath() : nullptr;
    }
};

// Nothing refers to this object by name; its constructor adds the entry that create() and
// isWalkthrough() find, and its destructor removes it.
const RegisteredAnimation walkthroughAnimation{AnimationKind::Walkthrough, &WalkthroughAnimator::animates,
                                               &WalkthroughAnimator::make};

} // namespace
} // namespace tlv
