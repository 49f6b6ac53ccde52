/*
 * Gives the default answers about editing an element's sketch; subclasses change them by
 * overriding the methods with a trailing underscore. The public methods defined here check their
 * pointers before they call those overrides.
 */
#include "SketchHelperUI.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Elements/SketchFacts.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

constexpr CoreId sketchToolbar{732};

const HelperFactory<SketchHelperUI, Element> defaultSketchHelperUIFactory;

} // namespace

CoreId SketchHelperUI::getEditSketchCommand_() const
{
    // Being able to have a sketch is not enough: the sketch must also exist, except for a
    // `Viewer`. An element without either answers `Cmd::None`.
    const Element* element = getElement();
    if (!element || !element->fact(SketchFacts::canHaveSketch))
        return Cmd::None;
    // A viewer gets its sketch when it is first edited.
    return element->fact(SketchFacts::sketchId).isValid() || isKind<Viewer>(element) ? Cmd::EditSketch : Cmd::None;
}

CoreId SketchHelperUI::getPostFinishSketchCommand_(bool, ElementId) const
{
    return Cmd::None;
}

CoreId SketchHelperUI::getToolbarId_() const
{
    return sketchToolbar;
}

Owner<SketchHelperCustomSnaps> SketchHelperUI::getCustomSnaps(const DBView* view) const
{
    PublicEntry().notNull(view, "DBView");
    return getCustomSnaps_(view);
}

void SketchHelperUI::initGStyleOverrider(const ADocument* document, GMultiStyleOverrider* overrider) const
{
    PublicEntry().notNull(document, "ADoc").notNull(overrider, "pOverrider");
    initGStyleOverrider_(document, overrider);
}

} // namespace tlv
