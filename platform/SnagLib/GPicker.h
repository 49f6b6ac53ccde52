#pragma once

#include "DrawKernel/Picks/GPick.h"
#include "DrawKernel/Picks/Pick.h"

#include <functional>
#include <utility>

namespace tlv {

class GView;
class PickFilter;
struct NodeHit;

/// Whether a face is picked anywhere inside it, or only at its edges.
namespace SelectFaceInteriors {
enum Enum : int {
    EveryFace = -1, ///< Even the faces that ask not to be.
    AsOptionsSay = 0,
    Always = 1,
    Never = 2,
};
} // namespace SelectFaceInteriors

enum class PickBoxRule { Inside, Crossing };

/// One question to the graphics of a view, and its answer: what lies under the cursor, what lies in a window, or all
/// that is shown. `DBPicker` puts the question to a document.
///
/// Under the cursor, what an opaque face hides is not picked, and each pick comes with the graphics pick that gave it.
/// The other two questions are answered by whole elements alone, in ascending order.
class GPicker {
public:
    /// Decides which of the elements and picks that were hit are reported.
    class Admission {
    public:
        virtual bool admitsElement(ElementId id) const = 0;
        virtual bool admitsPick(const Pick& pick, const XYZ& point) const = 0;
        /// Gives an admitted pick the levels that stand in front of its element, if any.
        virtual void complete(Pick&) const {}

    protected:
        ~Admission() = default;
    };

    /// Everything in the scene, wherever the camera looks.
    explicit GPicker(const GView& view) : m_view(view) {}
    GPicker(const GView& view, const XYZ& point);
    GPicker(const GView& view, const XYZ& corner, const XYZ& opposite, PickBoxRule rule);

    const GView& getGView() const { return m_view; }

    void setTarget(GTarget target) { m_target = target; }
    PickFilter* getPickFilter() const { return m_filter; }
    void setPickFilter(PickFilter* filter) { m_filter = filter; }
    bool getAllowDisplacedElements() const { return m_allowDisplaced; }
    void setAllowDisplacedElements(bool allow) { m_allowDisplaced = allow; }
    /// Without this a linked model is picked only as a whole.
    bool getAllowCompletePickingInTlxLinks() const { return m_picksInLinks; }
    void setAllowCompletePickingInTlxLinks(bool allow) { m_picksInLinks = allow; }
    void setPickFaceInterior(bool pick) { m_faceInterior = pick; }
    void setPickFacesThatDisableFaceSelection(bool pick) { m_unwillingFaces = pick; }

    void run(const Admission& admission);

    const Arr<Pick>& getPicks() const { return m_picks; }
    const Arr<GPick>& getGPicks() const { return m_gpicks; }
    Arr<Pick> takePicks() { return std::exchange(m_picks, {}); }
    /// Moves the picks that `wanted` accepts, and their graphics picks, to the end of `other`.
    void movePicksTo(GPicker& other, const std::function<bool(const Pick&)>& wanted);

private:
    enum class Scope { Everything, Point, Box };

    void pickAtPoint(const Admission& admission);
    void pickInBox(const Admission& admission);
    bool counts(const NodeHit& hit) const;
    void report(const NodeHit& hit, GPick gpick, const Admission& admission);
    void reportEnds(const NodeHit& hit, GPick gpick, const Admission& admission);
    void offer(Pick pick, GPick gpick, const Admission& admission);
    GPick gpickOf(const NodeHit& hit) const;
    bool hasEnough(std::size_t elementCount) const;

    const GView& m_view;
    Scope m_scope = Scope::Everything;
    UV m_corner; ///< On the page; the cursor for a point.
    UV m_opposite;
    PickBoxRule m_rule = PickBoxRule::Inside;

    GTarget m_target = GTarget::Element;
    PickFilter* m_filter = nullptr;
    bool m_allowDisplaced = false;
    bool m_picksInLinks = false;
    bool m_faceInterior = false;
    bool m_unwillingFaces = false;

    Arr<Pick> m_picks;
    Arr<GPick> m_gpicks;
};

} // namespace tlv
