// The providers that this library's own classes of elements bring.

#include "GetModScopeParametersProviderInfo.h"
#include "ProviderKeys.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Warnings/WarningList.h"

namespace tlv {
namespace {

using ProviderInfos = Arr<ModScopeParametersProviderInfo>;

/// Null unless exactly one element is selected, and is a `Class`.
template <class Class>
const Class* onlySelected(const GetParametersProviderOptions& options)
{
    // `SelectionOffers::collect` fills `selected` with each id once, so several picks on one
    // element still count as one. The size is tested first because an empty set has no first id to
    // read.
    return options.selected.size() == 1 ? options.document->getElement<Class>(*options.selected.begin()) : nullptr;
}

// Works from `elements`, which also holds an id again for each further pick on it, and not from
// `selected`. Repeats do no harm, since asking the same element twice cannot change a flag.
class ElementProviderInfo final : public GetModScopeParametersProviderInfo {
public:
    // The list names each key that `describe` can push, so a key added there belongs here as well.
    ElementProviderInfo()
        : GetModScopeParametersProviderInfo(Element::s_GetARunTimeClass(),
                                            {ProviderKey::ShowRelatedWarnings, ProviderKey::RemoveWatches,
                                             ProviderKey::RehostWorkPlane, ProviderKey::EditSketchPlane})
    {
    }

private:
    void describe(const GetParametersProviderOptions& options, ProviderInfos& infos) const override
    {
        const ADocument& document = *options.document;
        const bool anyWarnings = hasModelWarnings(document, options.elements);
        bool anyWatches = false;
        // Starts false in a document with fixed work planes. The loop only ever narrows it with
        // `&&`, so no element can turn it on again.
        bool allSketch = !document.fact(SelectionFacts::hasFixedWorkPlanes);
        // This would stay true for an empty selection, but `SelectionOffers::collect` returns
        // before it calls a slot when it has no elements.
        bool allRehost = true;
        // Each flag settles at its first exception; the rest of the selection can change none of them.
        for (const ElementId id : options.elements) {
            if (anyWatches && !allSketch && !allRehost)
                break;
            const Element* element = document.getElement(id);
            if (!element) {
                // An id without an element rules out both work plane providers. The loop still
                // goes on, because a later element may have watches.
                allSketch = allRehost = false;
                continue;
            }
            // Membership of a group blocks the two work plane providers but not the removal of
            // watches. Say the first element has watches and can edit its plane but not rehost it,
            // and the second is a group member: `anyWatches` ends true and the other two false, so
            // of these three only `RemoveWatches` is pushed.
            const bool isFree = !element->isElementGroupMember();
            anyWatches = anyWatches || element->fact(SelectionFacts::hasWatches);
            allSketch = allSketch && isFree && element->fact(SelectionFacts::canEditWorkPlane);
            allRehost = allRehost && isFree && element->fact(SelectionFacts::canRehostWorkPlane);
        }

        for (const auto& [offered, key] : {std::pair{anyWarnings, ProviderKey::ShowRelatedWarnings},
                                           {anyWatches, ProviderKey::RemoveWatches},
                                           {allSketch, ProviderKey::EditSketchPlane},
                                           {allRehost, ProviderKey::RehostWorkPlane}}) {
            if (offered)
                infos.push_back({key});
        }
    }
};

class Viewer3dProviderInfo final : public GetModScopeParametersProviderInfo {
public:
    Viewer3dProviderInfo()
        : GetModScopeParametersProviderInfo(Viewer3d::s_GetARunTimeClass(), {ProviderKey::EditWalkthrough})
    {
    }

private:
    void describe(const GetParametersProviderOptions& options, ProviderInfos& infos) const override
    {
        if (const auto* viewer = onlySelected<Viewer3d>(options); viewer && viewer->getWalkthroughPath())
            infos.push_back({ProviderKey::EditWalkthrough});
    }
};

// Offers nothing while parts are picked. The rebar test needs a single element, while the
// coordination test takes any number of shapes as long as they agree.
class FreeShapeProviderInfo final : public GetModScopeParametersProviderInfo {
public:
    FreeShapeProviderInfo()
        : GetModScopeParametersProviderInfo(
              FreeShape::s_GetARunTimeClass(),
              {ProviderKey::Coordination, ProviderKey::CoordinationModel, ProviderKey::RebarTools})
    {
    }

private:
    void describe(const GetParametersProviderOptions& options, ProviderInfos& infos) const override
    {
        if (options.hasPartPicks)
            return;
        // Asks for any `Element`, not for a `FreeShape`: the slots collected for a selection can
        // also come from the class of a related element, so the selected one may be of another
        // class.
        if (const auto* only = onlySelected<Element>(options); only && only->fact(SelectionFacts::canHostRebar))
            infos.push_back({ProviderKey::RebarTools});

        const ExternalGraphics graphics = commonGraphics(options);
        if (graphics != ExternalGraphics::None)
            infos.push_back(
                {graphics == ExternalGraphics::Service ? ProviderKey::Coordination : ProviderKey::CoordinationModel});
    }

    /// `None` unless all are coordination models of one kind.
    static ExternalGraphics commonGraphics(const GetParametersProviderOptions& options)
    {
        // Empty until the first shape is read. `value_or(graphics)` then compares the first shape
        // with itself, which always agrees. Two shapes of kind `Service` give `Service`; a third
        // of another kind gives `None`.
        std::optional<ExternalGraphics> common;
        for (const ElementId id : options.selected) {
            const auto* shape = options.document->getElement<FreeShape>(id);
            // The type is tested here because the next step reads a fact through it.
            if (!shape || shape->getCategoryId() != CAT_Coordination_Model || !shape->getType())
                return ExternalGraphics::None;
            const ExternalGraphics graphics = shape->getType()->fact(externalGraphicsOfType);
            if (common.value_or(graphics) != graphics)
                return ExternalGraphics::None;
            common = graphics;
        }
        return common.value_or(ExternalGraphics::None);
    }
};

// Nothing else here names these three objects. Constructing them is what hands their class and
// keys to the base.
const ElementProviderInfo elementProviderInfo;
const Viewer3dProviderInfo viewer3dProviderInfo;
const FreeShapeProviderInfo freeShapeProviderInfo;

} // namespace
} // namespace tlv
