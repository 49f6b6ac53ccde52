/*
 * Reads the parameters of chosen elements or of a tool into rows, and checks and applies new
 * values. show or showTool picks the source, and read then builds the groups, which stay as a
 * snapshot until the next read or clear. An edit should pass through validate before its value
 * goes to set. For elements the provider is created and owned here; for a tool it belongs to the
 * caller. In both cases m_provider is the link that the other methods use.
 */
#include "PaletteContents.h"

#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/ElementParameters.h"
#include "TalvoUI/BindingFramework/UIBindingSelectionChangedObserver.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr const char* paletteProviderId = "PropertiesPalette";

// Turns a provider's value into storage. A kind not listed gives an empty storage, which
// PaletteRow::varies takes to mean that the elements differ, except for a button.
ParamStorage storageOf(const PropertiesFramework::IValue& value)
{
    using PropertiesFramework::ValueType;
    switch (value.valueType()) {
    case ValueType::Integer:
        return value.asInteger();
    case ValueType::Double:
        return value.asDouble();
    case ValueType::String:
        return value.asString();
    case ValueType::Integer64:
        return ElementId(value.asInteger64());
    default:
        return {};
    }
}

} // namespace

void PaletteContents::show(ADocument& document, Arr<ElementId> elements, bool readOnly, AString shownThrough)
{
    // Comes first because it resets the fields set below, m_readOnly and m_shownThrough among
    // them.
    clear();
    m_readOnly = readOnly;
    m_shownThrough = std::move(shownThrough);
    m_document.referTo(&document);
    m_elements = std::move(elements);
    // Ids that are no longer valid are dropped here, so the count in the heading covers only
    // elements that existed at this moment.
    std::erase_if(m_elements, [&](ElementId id) { return !document.isElementValid(id); });

    m_elementsProvider = UIBindingSelectionChangedObserver::createSelectionProvider(paletteProviderId, &document);
    m_provider = m_elementsProvider.get();
    // One set of parameters is added per element, and the provider merges them into common
    // properties; expose follows once all are in.
    for (const ElementId id : m_elements)
        m_provider->addOwnedParameters(std::make_unique<ElementParameters>(&document, id));
    m_provider->expose();
}

void PaletteContents::showTool(ADocument& document, ParametersProvider& provider, AString name)
{
    // Leaves m_elements empty and m_readOnly false, so a tool's rows are locked only by their own
    // definitions.
    clear();
    m_document.referTo(&document);
    m_provider = &provider;
    // The heading is set here and not by read, because readHeading returns early when there are no
    // elements.
    m_title = std::move(name);
    m_subtitle = AString::loadString(ResourceId("IDS_PALETTE_TOOL"));
}

void PaletteContents::clear()
{
    // The link is dropped before the provider that it may point to is retired.
    m_provider = nullptr;
    ParametersProvider::retire(std::move(m_elementsProvider));
    m_document = {};
    m_elements.clear();
    m_title.clear();
    m_subtitle.clear();
    m_shownThrough.clear();
    m_readOnly = false;
    m_groups.clear();
}

void PaletteContents::read()
{
    m_groups.clear();
    // The groups are emptied even when there is nothing to read, so no rows remain from a source
    // that has gone.
    if (!m_provider || !document())
        return;
    readHeading();

    const PropertiesFramework::IPropertiesProvider& provider = *m_provider.get();
    // Rows are gathered by group first and then placed in the provider's order of groups. Within a
    // group they keep the order of the properties; a property without a parent group is left out.
    Map<VauntTypeId, Arr<PaletteRow>> rowsByGroup;
    for (std::size_t i = 0, count = provider.numberOfProperties(); i < count; ++i) {
        const auto property = provider.getPropertyAt(i);
        if (property && property->definition()->hasParentGroup())
            rowsByGroup[property->definition()->parentGroupId()].push_back(readRow(*property));
    }
    for (std::size_t i = 0; i < provider.numberOfGroups(); ++i) {
        const auto group = provider.getGroupAt(i);
        // Looking up a group that has no rows creates an empty list, so such a group is still
        // listed, by name alone.
        m_groups.push_back({group->name(), std::move(rowsByGroup[group->id()])});
    }
}

void PaletteContents::readHeading()
{
    const Element* first = m_elements.empty() ? nullptr : document()->getElement(m_elements.front());
    // Without elements, as for a tool, or with the first one gone, title and subtitle stay as they
    // are.
    if (!first)
        return;
    // One pass over the elements for both: with many elements, reaching each costs more than comparing.
    bool oneCategory = true, oneType = true;
    for (const ElementId id : m_elements) {
        const Element* element = document()->getElement(id);
        oneCategory = oneCategory && element && element->getCategoryId() == first->getCategoryId();
        oneType = oneType && element && element->getTypeId() == first->getTypeId();
        // Once both have failed, no later element can change the result. An element that cannot be
        // found fails both at once.
        if (!oneCategory && !oneType)
            break;
    }

    const AString category = oneCategory ? document()->getCategoryTable().getName(first->getCategoryId())
                                         : AString::loadString(ResourceId("IDS_PALETTE_SEVERAL_CATEGORIES"));
    const bool single = m_elements.size() == 1;
    // For three elements of one category, the subtitle is formatted from the category's name and
    // 3; for a single element it is the category alone. The link's name is then wrapped around
    // that result.
    m_subtitle = single ? category : AString::formatRes(ResourceId("IDS_PALETTE_COUNT"), category, m_elements.size());
    if (!m_shownThrough.empty())
        m_subtitle = AString::formatRes(ResourceId("IDS_PALETTE_IN_LINK"), m_subtitle, m_shownThrough);
    // Elements without a type can still agree in their type id, so the type itself is asked for
    // too. Three elements of one type are titled like the first; with two types among them, the
    // title gives the number 3.
    m_title = single || (first->getType() && oneType)
                  ? titleOfElement(*first)
                  : AString::formatRes(ResourceId("IDS_PALETTE_SEVERAL_ELEMENTS"), m_elements.size());
}

PaletteRow PaletteContents::readRow(const PropertiesFramework::IProperty& property) const
{
    const PropertiesFramework::IPropertyDefinition& definition = *property.definition();
    PaletteRow row{.parameter = ElementId(definition.id()),
                   .name = definition.name(),
                   .control = definition.controlType(),
                   .readOnly = m_readOnly || definition.isReadOnly(),
                   .value = storageOf(*property.value()),
                   .text = {}};
    // The text needs the finished value, as varies looks at it, so it is filled in after the row
    // is built. A value that varies gets a fixed wording in place of a formatted one.
    row.text =
        row.varies() ? AString::loadString(ResourceId("IDS_PALETTE_VARIES")) : textOf(row.parameter).format(row.value);
    return row;
}

ParamText PaletteContents::textOf(ElementId parameter) const
{
    return {*m_provider->getParameterDefinition(parameter), *document()};
}

const PaletteRow* PaletteContents::findRow(const AString& name) const
{
    // The first row of that name wins if several groups have one. The pointer is good until the
    // groups are next read or cleared.
    for (const PaletteGroup& group : m_groups) {
        for (const PaletteRow& row : group.rows) {
            if (row.name == name)
                return &row;
        }
    }
    return nullptr;
}

Arr<ParamText::Choice> PaletteContents::choicesOf(const PaletteRow& row) const
{
    return textOf(row.parameter).choices();
}

Expected<ParamStorage, AString> PaletteContents::validate(const PaletteRow& row, const AString& text) const
{
    // Enabling is asked of the provider now, since the row holds only what was true at the last
    // read.
    if (m_readOnly || !m_provider->isParameterEnabled(row.parameter))
        return Unexpected(AString::formatRes(ResourceId("IDS_PALETTE_READ_ONLY"), row.name));
    // A button has no text to parse; the empty storage stands for the press itself.
    if (row.control == PropertiesFramework::ControlType::Button)
        return ParamStorage();

    // Refusal has two stages: text that cannot be parsed, and a parsed value that the provider
    // rejects. The second uses the provider's own message if it gave one, or else a reason from
    // ParamText.
    const Expected<ParamStorage, AString> value = textOf(row.parameter).parse(text);
    if (!value)
        return Unexpected(AString::formatRes(ResourceId("IDS_PALETTE_NOT_UNDERSTOOD"), text, row.name, value.error()));
    Owner<FailureMessage> failure;
    if (m_provider->isValidParameterValue(row.parameter, *value, &failure))
        return value;
    return Unexpected(failure ? failure->getDescriptionText() : textOf(row.parameter).whyRefused(*value));
}

Err PaletteContents::set(ElementId parameter, const ParamStorage& value)
{
    const Err result = m_provider->setParameterValue(parameter, value);
    // The views are updated whether or not the value was accepted; the document is asked for again
    // after the change and may be null.
    if (document())
        document()->updateAllViews();
    return result;
}

} // namespace tlv
