/*
 * Six on/off selection choices live in a bitset that the profile fills through readProfileData_
 * and that set changes one flag at a time, writing the changed flag straight back. The registered
 * factory builds the bundle, and getSelectionUIOptions finds it again by its GUID. The face flag
 * is also offered through a UI hook. Apart from the flags, elementSelectsAsPinned climbs from an
 * element to whatever holds its pin until it meets a pinned or locked one or runs out of holders.
 */
#include "SelectionUIOptions.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/GroupMembership.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Selection/SelectionFacts.h"

namespace tlv {
namespace {

constexpr GUIDvalue selectionBundleType{"94936981-9C41-5396-98E9-3BFAD416636B"};
constexpr const char* selectionSection = "Selection";

struct SelectionSetting {
    const char* key;
    bool fallback;
};

/// In the order of the flags.
constexpr SelectionSetting selectionSettings[] = {
    {"AllowFaceSelection", false},     {"AllowLinkSelection", true},
    {"AllowUnderlaySelection", false}, {"AllowPressAndDrag", true},
    {"AllowPinnedSelection", true},    {"ActivateControlsAndDimensionsOnMultiSelect", false},
};

const RegisterOptionsBundle selectionBundle{
    []() -> Owner<OptionsBundle> { return std::make_unique<SelectionUIOptions>(); }};

bool isFaceSelectionOn()
{
    const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
    // Without a bundle, face selection counts as off.
    return options && options->getSelectFaces();
}

const UIIFunInstallation faceSelectionHook{UIHook::isUIFaceSelectionEnabled, &isFaceSelectionOn};

/// The element whose pin holds for `element` too, if there is one.
const Element* pinHolderOf(const ADocument& document, const Element& element)
{
    const ADocument& home = element.getDocument() ? *element.getDocument() : document;
    const bool editingStairs = document.fact(SelectionFacts::inStairsEditMode);
    // Owners are tried in this order and the first one found wins. During stairs editing an
    // invalid id takes the place of the stairs owner, so this step does not lead from a part to
    // the stairs that contain it.
    for (const ElementId owner : {element.fact(SelectionFacts::familyOwnerId),
                                  editingStairs ? ElementId() : element.fact(SelectionFacts::stairsOwnerId),
                                  element.fact(SelectionFacts::carrierOwnerId)}) {
        if (const Element* found = home.getElement(owner))
            return found;
    }
    // A valid cluster id settles the answer, even when the lookup yields null, so the group below
    // is then not considered.
    if (const ElementId cluster = element.fact(SelectionFacts::clusterId); cluster.isValid())
        return document.getElement(cluster);
    return isLockedByGroupMembership(element) ? home.getElement(element.getGroupId()) : nullptr;
}

} // namespace

SelectionUIOptions* SelectionUIOptions::getSelectionUIOptions()
{
    return kindCast<SelectionUIOptions>(getOptions()->getOptionsBundle(selectionBundleType));
}

GUIDvalue SelectionUIOptions::getBundleType_() const
{
    return selectionBundleType;
}

void SelectionUIOptions::readProfileData_()
{
    // The table is indexed by Flag. This catches a missing row, but not two rows that are swapped.
    static_assert(std::size(selectionSettings) == FlagCount);
    for (std::size_t flag = 0; flag < FlagCount; ++flag) {
        const auto& [key, fallback] = selectionSettings[flag];
        m_flags[flag] = getOptions()->getProfileInt(selectionSection, key, fallback) != 0;
    }
}

void SelectionUIOptions::set(Flag flag, bool on)
{
    // The bit changes before the write, under the same key that readProfileData_ reads, so memory
    // and profile agree without another read.
    m_flags[flag] = on;
    getOptionsForWrite()->writeProfileInt(selectionSection, selectionSettings[flag].key, on);
}

bool SelectionUIOptions::elementSelectsAsPinned(ADocument* document, const Element* element)
{
    // The lambda dereferences both pointers, so the null checks have to come first in the chain.
    return PublicEntry().notNull(document, "document").notNull(element, "element").filtered([&] {
        return elementSelectsAsPinned_(*document, *element);
    });
}

bool SelectionUIOptions::elementSelectsAsPinned_(const ADocument& document, const Element& element)
{
    // Stops a walk that goes in circles. If A is held by B and B by A, neither being pinned, the
    // walk meets B, then A, then B again, where the insertion fails and the answer is false.
    HashSet<const Element*> holdersMet;
    const Element* current = &element;
    while (!current->isPinned() && !current->fact(SelectionFacts::lockedByElement)) {
        current = pinHolderOf(document, *current);
        if (!current || !holdersMet.insert(current).second)
            return false;
    }
    return true;
}

} // namespace tlv
