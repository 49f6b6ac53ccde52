/*
 * Builds the text that names what the user points at, joining the non-empty parts with " : ". The
 * element's helper supplies the category, family, type and own name, and getStatusPromptName adds
 * the part or command.
 */
#include "NamingHelper.h"

#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

namespace {

const HelperFactory<NamingHelper, Element> defaultNamingHelperFactory;

// The order decides: partNameOf takes the first row that shares a bit with the target, so one with
// both Edge and Face is called an edge.
constexpr std::pair<GTarget, ResourceId> partNames[] = {
    {GTarget::SubElement, ResourceId("IDS_PICK_PART")}, {GTarget::CutEdge, ResourceId("IDS_PICK_CUT_EDGE")},
    {GTarget::Edge, ResourceId("IDS_PICK_EDGE")},       {GTarget::Curve, ResourceId("IDS_PICK_CURVE")},
    {GTarget::Face, ResourceId("IDS_PICK_FACE")},       {GTarget::Reference, ResourceId("IDS_PICK_REFERENCE")},
};

// An empty part adds no separator: "Walls" with "" stays "Walls", and with "Basic Wall" becomes
// "Walls : Basic Wall".
void appendNamePart(AString& name, const AString& part)
{
    if (!part.empty())
        name += name.empty() ? part : " : " + part;
}

AString partNameOf(GTarget target)
{
    for (const auto& [kind, name] : partNames) {
        if (hasAny(target, kind))
            return AString::loadString(name);
    }
    return {};
}

} // namespace

ElementId NamingHelper::getCategoryIdForStatusPrompt(const Element& element)
{
    return element.getDocument()->getCategoryTable().getTopLevelId(element.getCategoryId());
}

AString NamingHelper::getDisplayName() const
{
    const Element* element = getElement();
    if (!element || element->isTransient())
        return {};

    AString name = element->getDocument()->getCategoryTable().getName(getCategoryIdForStatusPrompt(*element));
    const ElementType* type = element->getType();
    if (type) {
        appendNamePart(name, type->getFamilyName());
        appendNamePart(name, type->getName());
    }
    // An element named like its type would repeat the last part, so only a differing name is
    // added: type "Brick 300" and own name "W-1" end in "Brick 300 : W-1".
    if (const AString own = element->getName(); !type || own != type->getName())
        appendNamePart(name, own);
    return name;
}

AString getStatusPromptName(const Element& element, GTarget target, CoreId command)
{
    const Owner<const NamingHelper> helper = NamingHelper::createHelper(&element);
    AString name = helper ? helper->getDisplayName() : AString();
    // With no helper or an empty display name, this part stands alone, without a separator.
    appendNamePart(name, hasAny(target, GTarget::Control) ? command.getCoreString() : partNameOf(target));
    return name;
}

} // namespace tlv
