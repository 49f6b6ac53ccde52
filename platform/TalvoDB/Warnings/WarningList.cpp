/*
 * Keeps a flat list of warnings together with a count of them per element, so that asking whether
 * an element has warnings is one hash lookup. The list and the counts change in step: addWarning
 * and removeWarnings go through count, and replaceAll clears both before it adds. Showing warnings
 * copies the chosen ones and hands them to one presenter, which the lists of all documents share.
 */
#include "WarningList.h"

#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <algorithm>
#include <ostream>

namespace tlv {
namespace {

WarningsPresenter& presenter()
{
    static WarningsPresenter installed;
    return installed;
}

} // namespace

AString ModelWarning::getDescriptionText() const
{
    const std::string name = textId.utf8();
    return AString::loadString(ResourceId(name.c_str()));
}

bool ModelWarning::concerns(ElementId id) const
{
    return std::ranges::find(elements, id) != elements.end();
}

void ModelWarning::visitFields(FieldVisitor& visit)
{
    visit("text", textId);
    visit("elements", elements, Link::Foreign);
}

std::ostream& operator<<(std::ostream& out, const ModelWarning& warning)
{
    out << warning.textId.utf8();
    for (const ElementId id : warning.elements)
        out << ' ' << id.value();
    return out;
}

WarningsPresenter setWarningsPresenter(WarningsPresenter installed)
{
    return std::exchange(presenter(), std::move(installed));
}

Arr<ModelWarning> WarningList::getWarningsFor(const Set<ElementId>* ids) const
{
    if (!ids || ids->empty())
        return m_warnings;
    Arr<ModelWarning> found;
    std::ranges::copy_if(m_warnings, std::back_inserter(found), [&](const ModelWarning& warning) {
        return std::ranges::any_of(warning.elements, [&](ElementId id) { return ids->contains(id); });
    });
    return found;
}

int WarningList::showWarnings(ADocument& document, const Set<ElementId>* ids, bool askOnly, bool,
                              Arr<ModelWarning>* found) const
{
    // The counts settle the case of ids without warnings before the list is scanned and copied.
    if (ids && !ids->empty() && std::ranges::none_of(*ids, [this](ElementId id) { return hasWarningsFor(id); }))
        return 0;
    Arr<ModelWarning> warnings = getWarningsFor(ids);
    const int count = static_cast<int>(warnings.size());
    // The presenter gets a copy, so its array stays as it is even if m_warnings changes while it
    // runs. An empty presenter is allowed: nothing is shown, and the count is still answered.
    if (!askOnly && count > 0 && presenter())
        presenter()(document, warnings);
    if (found)
        *found = std::move(warnings);
    return count;
}

void WarningList::addWarning(ModelWarning warning)
{
    // A warning that is there already concerns elements that have warnings: a new element spares the search, which
    // otherwise makes many warnings at once, such as those of a paste in place, cost the square of their number.
    const bool mayBeThere = std::ranges::all_of(warning.elements, [this](ElementId id) { return hasWarningsFor(id); });
    // A warning without elements passes all_of too, so it is searched for as well.
    if (mayBeThere && std::ranges::find(m_warnings, warning) != m_warnings.end())
        return;
    // Counting comes before the move, which may leave warning without its elements.
    count(warning, 1);
    m_warnings.push_back(std::move(warning));
}

void WarningList::removeWarnings(const std::function<bool(const ModelWarning&)>& drop)
{
    std::erase_if(m_warnings, [&](const ModelWarning& warning) {
        const bool dropped = drop(warning);
        if (dropped)
            count(warning, -1);
        return dropped;
    });
}

void WarningList::forgetElements(const Arr<ElementId>& ids)
{
    if (std::ranges::none_of(ids, [this](ElementId id) { return hasWarningsFor(id); }))
        return;
    const HashSet<ElementId> gone(ids.begin(), ids.end());
    removeWarnings([&](const ModelWarning& warning) {
        return std::ranges::any_of(warning.elements, [&](ElementId id) { return gone.contains(id); });
    });
}

void WarningList::replaceAll(Arr<ModelWarning> warnings)
{
    // The counts go with the list, since addWarning builds them up again from nothing.
    m_warnings.clear();
    m_countByElement.clear();
    for (ModelWarning& warning : warnings)
        addWarning(std::move(warning));
}

// An entry that reaches zero must go, because hasWarningsFor asks only whether the key is there.
// With two warnings about one element the count is 2; removing one leaves 1, and removing the
// other erases the entry.
void WarningList::count(const ModelWarning& warning, int by)
{
    for (const ElementId id : warning.elements) {
        if ((m_countByElement[id] += by) <= 0)
            m_countByElement.erase(id);
    }
}

} // namespace tlv
