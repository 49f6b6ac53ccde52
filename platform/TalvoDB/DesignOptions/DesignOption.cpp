/*
 * Ties design options to their set by a link in the option alone. The set stores no list of its
 * options and finds them through the document's dependents index.
 */
#include "DesignOption.h"

#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<DesignOptionSet> designOptionSetFactory;
const ElementFactory<DesignOption> designOptionFactory;

} // namespace

DesignOptionSet::DesignOptionSet(const AString& name)
{
    setCategoryId(CAT_DesignOptionSets);
    setName(name);
}

ElementId DesignOptionSet::getPrimaryOptionId() const
{
    // The first dependent that is an option is the primary one, so a set without options answers
    // an empty id.
    for (const auto& [id, link] : getDocument()->elements().dependentsOf(getId())) {
        if (linked<DesignOption>(id))
            return id;
    }
    return {};
}

DesignOption::DesignOption(const AString& name, ElementId set) : m_setId(set)
{
    setCategoryId(CAT_DesignOptions);
    setName(name);
}

bool DesignOption::isPrimary() const
{
    const auto* set = linked<DesignOptionSet>(m_setId);
    return set && set->getPrimaryOptionId() == getId();
}

void DesignOption::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    // This link puts the option among the set's dependents and deletes it with the set.
    visit("set", m_setId, Link::DiesWith);
}

} // namespace tlv
