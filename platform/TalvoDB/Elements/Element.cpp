/*
 * Connects an element's fields to the document that stores it. A change is bracketed by an Edit,
 * which warns the document before a field moves and afterwards reports the category and links as
 * they were before. Links, clones and saved states all come from the one field list in
 * visitFields, so a field missing there is missing from all of them. Parameters go through the
 * table that the class supplies, and setParam checks the value before it asks whether the
 * parameter can be modified.
 */
#include "Element.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ElementFactory.h"
#include "ElementState.h"
#include "ElementType.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <algorithm>

namespace tlv {
namespace {

class LinkCollector final : public FieldVisitor {
public:
    LinkCollector() { m_links.reserve(usualCount); }

    /// A target that is linked in several ways is listed once, with all of them.
    Arr<ElementLink> take()
    {
        // Sorting puts equal targets side by side, so the loop can merge them in place. Links (7,
        // Parent), (3, Host), (7, Affects) become (3, Host), (7, Parent | Affects). The write
        // position never runs ahead of the link being read, so no unread link is overwritten.
        std::ranges::sort(m_links, {}, &ElementLink::target);
        std::size_t kept = 0;
        for (const ElementLink& link : m_links) {
            if (kept > 0 && m_links[kept - 1].target == link.target)
                m_links[kept - 1].kind = m_links[kept - 1].kind | link.kind;
            else
                m_links[kept++] = link;
        }
        m_links.resize(kept);
        return std::move(m_links);
    }

private:
    static constexpr std::size_t usualCount = 4;

    void visitId(const char*, ElementId& id, Link link) override
    {
        if (isLinkTo(id, link))
            m_links.push_back({id, link});
    }

    Arr<ElementLink> m_links;
};

} // namespace

Element::Element() = default;
Element::~Element() = default;

const ElementType* Element::getType() const
{
    // Null outside a document even when a type id is set, because the id can be resolved only
    // there.
    return m_document ? m_document->getElement<ElementType>(m_typeId) : nullptr;
}

const Element* Element::findLinked(ElementId id) const
{
    return m_document && id.isValid() ? m_document->getElement(id) : nullptr;
}

void Element::setTransientBeforeAddingToDocument()
{
    if (m_id.isValid())
        dbgWarn("An element cannot become transient once it is in a document.");
    else
        m_transient = true;
}

const ParamTable& Element::parameters() const
{
    static const ParamTable table{storedParam(Param::comments, AString()), storedParam(Param::mark, AString())};
    return table;
}

ParamStorage Element::getParam(ElementId parameter) const
{
    const ParamBinding* binding = parameters().find(parameter);
    return binding ? binding->get(*this) : ParamStorage();
}

bool Element::isParamModifiable(ElementId parameter) const
{
    const ParamBinding* binding = parameters().find(parameter);
    return binding && binding->set && !binding->definition->isReadOnly();
}

bool Element::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    const ParamBinding* binding = parameters().find(parameter);
    if (!binding || !binding->definition->accepts(value))
        return false;
    // A reference must lead to a valid element, but that can be checked only in a document. An
    // element that is in none accepts the target unchecked.
    const auto target = value.as<ElementId>();
    return !isLinkTo(target, Link::Reference) || !m_document || m_document->isElementValid(target);
}

Err Element::setParam(ElementId parameter, const ParamStorage& value)
{
    if (!isValidParam(parameter, value))
        return Err::BadInput;
    if (!isParamModifiable(parameter))
        return Err::Disabled;
    // The lookup cannot be null here: isParamModifiable has just found the same binding, together
    // with its setter.
    parameters().find(parameter)->set(*this, value);
    return Err::Success;
}

void Element::visitFields(FieldVisitor& visit)
{
    // The order is part of the stored form. FieldWriter and FieldReader ignore the names, so
    // moving, adding or removing a line changes how existing bytes are read.
    visit("name", m_name);
    visit("category", m_categoryId, Link::Foreign);
    visit("type", m_typeId, Link::Parent);
    visit("ownerView", m_ownerViewId, Link::DiesWith);
    visit("level", m_levelId, Link::Parent);
    visit("host", m_hostId, Link::Host);
    visit("group", m_groupId, Link::DiesWith | Link::Affects);
    visit("designOption", m_designOptionId, Link::DiesWith);
    visit("pinned", m_pinned);
    visit("facts", m_facts);
    visit("parameters", m_storedParams);
}

void Element::markTouched()
{
    // No field has changed, so the present category and links also serve as the earlier ones.
    if (m_document)
        m_document->didModify(*this, m_categoryId, links());
}

void Element::assignFields(FieldVisitor& reader)
{
    // One Edit spans the whole read, so the document hears of a single change. If the reader
    // throws, the destructor still reports the fields assigned so far.
    const Edit edit(*this);
    visitFields(reader);
}

Owner<Element> Element::clone() const
{
    const ElementFactoryBase* factory = ElementFactoryBase::find(getClassName());
    if (!factory)
        return nullptr;
    Owner<Element> copy = factory->create();
    // The id, the document and the transient flag are not among the visited fields, so the copy
    // starts without them.
    restoreState(*copy, captureState(*this));
    return copy;
}

Arr<ElementLink> Element::links() const
{
    LinkCollector collector;
    // visitFields is not const because readers assign through it; the collector merely looks at
    // the ids.
    const_cast<Element*>(this)->visitFields(collector);
    return collector.take();
}

Element::Edit::Edit(Element& element)
{
    // A nested Edit leaves m_element null and so does nothing at its end; the outermost one
    // reports. An element without an id has not been added yet and changes unannounced.
    if (element.m_editing || !element.m_id.isValid())
        return;
    if (!element.m_document)
        throw InvalidOperationException(FunctionId(), "A deleted element cannot be changed.");
    // Must come before m_editing is set: if willModify throws, no destructor runs to clear the
    // flag, and later edits would pass unannounced.
    element.m_document->willModify(element);
    m_categoryBefore = element.m_categoryId;
    m_linksBefore = element.links();
    m_element = &element;
    element.m_editing = true;
}

Element::Edit::~Edit()
{
    if (!m_element)
        return;
    // Cleared before the report, so that an edit made in response to it counts as a new one.
    m_element->m_editing = false;
    m_element->m_document->didModify(*m_element, m_categoryBefore, m_linksBefore);
}

bool Element::isUnplaced_() const
{
    return fact(elementUnplaced);
}

} // namespace tlv
