/*
 * Provides the checked entry points for snapping during a move, along with the default answers. By
 * default an element offers snap references only when it is held by a face pattern, and simple
 * snapping is off. A class that turns simple snapping on in doesSimpleSnapping_ must also override
 * getSimpleSnappedMoveVec_, because the default of that method only warns.
 */
#include "MoveHelperUI.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Snapping/SnapReferences.h"

#include <cxxabi.h>
#include <typeinfo>

namespace tlv {
namespace {

const HelperFactory<MoveHelperUI, Element> defaultMoveHelperUIFactory;

// Gives the name of the helper's actual class, not of MoveHelperUI, because typeid on a reference
// to a polymorphic object looks at the object itself.
AString dynamicClassName(const MoveHelperUI& helper)
{
    const char* mangled = typeid(helper).name();
    // The demangled buffer is allocated with malloc, so it has to be released with std::free and
    // not with delete. The call returns null on failure, and then the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : mangled;
}

} // namespace

Err MoveHelperUI::getSnapRefsAndFilter(const Pick* subElt, const XYZ& point, OwnerArr<SegInPlaneRef>* snappingRefs,
                                       Owner<SnapMoveFilter>* snapFilter) const
{
    PublicEntry().notNull(subElt, "subElt").notNull(snappingRefs, "snappingRefs").notNull(snapFilter, "snapFilter");
    return getSnapRefsAndFilter_(subElt, point, snappingRefs, snapFilter);
}

Err MoveHelperUI::getSnapRefsAndFilter_(const Pick* subElt, const XYZ&, OwnerArr<SegInPlaneRef>* snappingRefs,
                                        Owner<SnapMoveFilter>* snapFilter) const
{
    const Element* element = getElement();
    if (!element) {
        dbgWarn("pElem should not be NULL");
        return Err::Failure;
    }
    // On this path, as on the failure above, both outputs are left untouched.
    if (!isFacePatternPick(*element, *subElt))
        return Err::NotApplicable;
    // The reference is appended, so entries already in the array stay, while the filter is
    // replaced.
    snappingRefs->push_back(std::make_unique<SegInPlaneRef>(*subElt));
    *snapFilter = std::make_unique<SnapMoveFilter>();
    return Err::Success;
}

bool MoveHelperUI::doesSimpleSnapping(const Pick* subElt, Owner<PickFilter>* snapFilter) const
{
    PublicEntry().notNull(subElt, "subElt").notNull(snapFilter, "snapFilter");
    return doesSimpleSnapping_(subElt, snapFilter);
}

void MoveHelperUI::getSimpleSnappedMoveVec(const Pick* subElt, const XYZ& moveVec, const GView* gView,
                                           const DBView* dBView, const Arr<Pick>& candidates, bool constrained,
                                           const std::optional<XYZ>& fixedDirection, XYZ* snappedMoveVec,
                                           Arr<std::shared_ptr<const GRep>>* tempGReps) const
{
    PublicEntry()
        .notNull(subElt, "subElt")
        .notNull(gView, "gView")
        .notNull(dBView, "dBView")
        .notNull(snappedMoveVec, "snappedMoveVec")
        .notNull(tempGReps, "tempGReps");
    // The braces fill SimpleMove by position, so their order must match its members. Most members
    // are references to the caller's objects, so an override must not keep the struct beyond the
    // call.
    getSimpleSnappedMoveVec_({*subElt, moveVec, *gView, *dBView, candidates, constrained, fixedDirection},
                             snappedMoveVec, tempGReps);
}

void MoveHelperUI::getSimpleSnappedMoveVec_(const SimpleMove&, XYZ*, Arr<std::shared_ptr<const GRep>>*) const
{
    // Reached when a class answers true in doesSimpleSnapping_ but does not override this method.
    // The class name in the warning shows which one it is, and the outputs stay as they were.
    dbgWarn("MoveHelperUI::getSimpleSnappedMoveVec_ needs to be overwritten in " + dynamicClassName(*this),
            DbgWarnSeverity::Error);
}

void MoveHelperUI::getPicks4KnownShapeHandleCtrls(HashSet<Pick>* picks) const
{
    PublicEntry().notNull(picks, "picks");
    getPicks4KnownShapeHandleCtrls_(picks);
}

void MoveHelperUI::getOtherFaceTagsForPatternAlignment(int faceTag, Arr<int>* otherFaceIds) const
{
    PublicEntry().notNull(otherFaceIds, "otherFaceIds");
    getOtherFaceTagsForPatternAlignment_(faceTag, otherFaceIds);
}

} // namespace tlv
