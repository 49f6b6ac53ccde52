/*
 * Pastes a snapshot into the document of the target view. It first leaves out copies that have no
 * place there, then maps levels, types and the copies themselves to new ids in one table, and uses
 * that table to relink a clone of each copy before adding it. The additions are gathered in a
 * group, shifted, raised or slid along a new host, and handed to the document's paste mode. The
 * snapshot is only read, so it can be pasted again.
 */
#include "CopiedElements.h"

#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "CopyPasteFailures.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementTransform.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Views/DBView.h"

#include <functional>

namespace tlv {
namespace {

/// Replaces the target of each link of an element that is in no document yet.
class Relinker final : public FieldVisitor {
public:
    using Rule = std::function<ElementId(ElementId target, Link link)>;

    // The clone is rewritten and the snapshot's element stays as it was. The rule gets the old
    // target and the kind of link, and returns the new target or an invalid id to clear the link.
    static Owner<Element> relinkedClone(const Element& element, Rule rule)
    {
        Owner<Element> copy = element.clone();
        Relinker relinker(std::move(rule));
        copy->visitFields(relinker);
        return copy;
    }

private:
    explicit Relinker(Rule rule) : m_rule(std::move(rule)) {}

    // The visitor writes to the fields it is given, so it presents itself as one that loads.
    bool isLoading() const override { return true; }
    void visitId(const char*, ElementId& id, Link link) override
    {
        if (isLinkTo(id, link))
            id = m_rule(id, link);
    }

    Rule m_rule;
};

const Level* levelNearest(const ADocument& document, double elevation)
{
    const Level* nearest = nullptr;
    const auto distance = [elevation](const Level* level) { return std::abs(level->getElevation() - elevation); };
    for (const ElementId id : document.idsOf<Level>()) {
        // On a tie the level visited first stays. The result is null only when the document has no
        // level.
        if (const auto* level = document.getElement<Level>(id); !nearest || distance(level) < distance(nearest))
            nearest = level;
    }
    return nearest;
}

ElementId typeNamedLike(const ADocument& document, const ElementType& wanted)
{
    for (const ElementId id : document.elements().ofClass(wanted.getRuntimeClass())) {
        const auto& type = *document.getElement<ElementType>(id);
        // Both names must match, as types of different families may share a name.
        if (type.getFamilyName() == wanted.getFamilyName() && type.getName() == wanted.getName())
            return id;
    }
    return {};
}

/// For an element, such as a grid, whose name must be its own.
void makeNameFree(Element& element)
{
    const ElementId parameter = Param::name.getId();
    const AString taken = element.getName();
    // Elements without a name, or with one that cannot be set, are left alone.
    if (taken.empty() || !element.isParamModifiable(parameter))
        return;
    // The document can hold no more names than elements, which bounds the search. The number is
    // added to the first name, so "A" becomes "A.1" and then "A.2", not "A.1.2".
    const std::size_t mostTries = element.getDocument()->elements().size();
    for (std::size_t number = 1; number <= mostTries && !element.isValidParam(parameter, element.getName()); ++number)
        element.setName(AString::format("%s.%d", taken, number));
}

} // namespace

/// One paste. The new id of every copy is known before the first is added, so each is relinked and added once.
class CopiedElements::Paster {
public:
    // The view must have a document, which paste() checks beforehand. The host stays null when the
    // target names none or names something other than a wall.
    Paster(const CopiedElements& copied, const PasteTarget& target)
        : m_copied(copied),
          m_target(target),
          m_document(*target.view.getDocument()),
          m_isSource(copied.m_source == &m_document),
          m_host(m_document.getElement<Wall>(target.host))
    {
    }

    Err run()
    {
        leaveOutMisfits();
        if (!m_leftOut.empty())
            reportLeftOut();
        // Nothing has been added to the document at this point, so a paste in which no copy fits
        // leaves it without new elements. An empty snapshot ends here too, without a posted
        // failure.
        if (m_leftOut.size() == m_copied.m_copies.size())
            return Err::Failure;

        // The order matters: types are relinked when they are added and may refer to levels, and
        // copies refer to both, so each step finds the ids of the one before in the table.
        findLevels();
        findOrAddTypes();
        auto& group = m_document.add<ElementGroup>();
        group.setName(AString::loadString(ResourceId("IDS_PASTED_ELEMENTS")));
        group.setDesignOptionId(DesignOptionMgr::of(m_document).getActiveOption());
        // A paste of much of a large model takes seconds: each copy is a step of two, added and moved into place.
        ProgressScope progress(AString::loadString(ResourceId("IDS_PASTING")), 2 * m_copied.m_copies.size());
        addCopies(group, progress);
        moveIntoPlace(group, progress);
        // Placed is accepted only for a valid group while no other paste is under way, so it comes
        // after the group exists.
        return m_document.setPasteMode(PasteModeState::Placed, group.getId());
    }

private:
    bool isCopied(ElementId id) const { return m_copied.m_copies.contains(id); }
    // Ids mean something only in the document they came from; in another one the same id could
    // belong to an unrelated element.
    bool isStillThere(ElementId id) const { return m_isSource && m_document.isElementValid(id); }
    // Only inserts copied without their host move to the target wall. One copied with its wall
    // stays in the copy of that wall.
    bool getsNewHost(const Element& original) const
    {
        return m_host && isKind<FamilyInstance>(&original) && original.getHostId().isValid() &&
               !isCopied(original.getHostId());
    }

    /// Whether the paste supplies a new target for this link of its own accord.
    bool isSupplied(const Element& original, ElementId target) const
    {
        // These links are mapped or set during the paste, so a missing original target is no
        // reason to leave the copy out.
        return target == original.getTypeId() || target == original.getLevelId() ||
               target == original.getOwnerDBViewId() || target == original.getGroupId() ||
               target == original.getDesignOptionId() || (target == original.getHostId() && getsNewHost(original));
    }

    bool fitsView(const Element& original) const
    {
        // Annotations and model elements are judged separately, so one paste may take part of the
        // snapshot and leave the rest.
        return original.isElementViewSpecific() ? takesAnnotations(m_target.view)
                                                : isModelViewType(m_target.view.getViewType());
    }

    /// Those that the view cannot take, and those that cannot be without an element that will not be there.
    void leaveOutMisfits()
    {
        Arr<ElementId> misfits;
        HashMap<ElementId, Arr<ElementId>> needers;
        for (const auto& [id, copy] : m_copied.m_copies) {
            bool fits = fitsView(*copy.element);
            for (const auto& [target, link] : copy.element->links()) {
                // Only a link without which the element cannot exist decides here; any other can
                // simply be cleared.
                if (!hasLink(link, Link::DiesWith) || isSupplied(*copy.element, target))
                    continue;
                // Whether a copied target will be there is not known yet, so the dependency is
                // noted and settled in the second loop.
                if (isCopied(target))
                    needers[target].push_back(id);
                else
                    fits = fits && isStillThere(target);
            }
            if (!fits)
                misfits.push_back(id);
        }
        // The list grows while it is read, hence the index. If a wall is left out, the dimension
        // that dies with it is appended, and then whatever dies with the dimension. The insert
        // into the set keeps an element from being expanded twice, which also ends circles.
        for (std::size_t i = 0; i < misfits.size(); ++i) {
            if (const Arr<ElementId>& needing = needers[misfits[i]]; m_leftOut.insert(misfits[i]).second)
                misfits.insert(misfits.end(), needing.begin(), needing.end());
        }
    }

    void reportLeftOut()
    {
        FailureMessage failure(CopyPasteFailures::CannotPasteElements);
        // With some copies left the failure keeps its usual severity; with none left it becomes an
        // error.
        if (m_leftOut.size() == m_copied.m_copies.size())
            failure.setSeverity(FailureSeverity::Error);
        m_document.postFailure(failure);
    }

    /// Every level is raised alike, and is then replaced by the nearest that the document has.
    void findLevels()
    {
        const auto* base = m_document.getElement<Level>(m_target.level);
        // With a base elevation of 0 and a target level at 10 the rise is 10. Without a target
        // level it is 0, and the copies keep their elevation.
        const double rise = base ? base->getElevation() - m_copied.m_baseElevation : 0;
        for (const auto& [id, elevation] : m_copied.m_levelElevations) {
            // In the source document, and with no rise, a copy stays on its own level even if
            // another lies at the same elevation.
            const bool stays = rise == 0 && isStillThere(id);
            const Level* level = stays ? m_document.getElement<Level>(id) : levelNearest(m_document, elevation + rise);
            m_newIds[id] = level ? level->getId() : ElementId();
            // The remainder is made up by moving the copy: a level at 12 raised by 10 should be at
            // 22, and if the nearest is at 20, its elements go up by 2. Without any level the
            // whole 22 remains.
            m_heightAboveNewLevel[id] = stays ? 0 : elevation + rise - (level ? level->getElevation() : 0);
        }
    }

    void findOrAddTypes()
    {
        for (const auto& [user, copy] : m_copied.m_copies) {
            const ElementId id = copy.element->getTypeId();
            const Owner<Element>* snapshot = findValue(m_copied.m_types, id);
            // A type is handled once, at its first user that is pasted; types used only by
            // left-out copies are not added.
            if (!snapshot || m_leftOut.contains(user) || m_newIds.contains(id))
                continue;
            const auto* type = kindCast<ElementType>(snapshot->get());
            // The same type is preferred, then one with the same class and names, and only when
            // neither exists is the snapshot's type added.
            ElementId found = isStillThere(id) ? id : type ? typeNamedLike(m_document, *type) : ElementId();
            if (!found.isValid() && type)
                found = m_document.addElement(relinked(*type));
            m_newIds[id] = found;
        }
    }

    /// A copy keeps a link to an element that was not copied if it depends on it, or if that is shared by nature, as a
    /// material is. It does not join the neighbours of its original.
    ElementId newTarget(ElementId target, Link link) const
    {
        // A mapped id may be invalid, as for a copy that was left out, and then the link is
        // cleared.
        if (const ElementId* mapped = findValue(m_newIds, target))
            return *mapped;
        // Something that the original owns cannot be owned by the copy as well.
        if (!isStillThere(target) || hasLink(link, Link::Owns))
            return {};
        // A plain reference to something movable, such as a neighbouring wall, is dropped.
        // Stronger links, and references to what cannot be moved, keep their target.
        return link != Link::Reference || !m_document.getElement(target)->canBeMoved() ? target : ElementId();
    }

    Owner<Element> relinked(const Element& original) const
    {
        return Relinker::relinkedClone(original,
                                       [this](ElementId target, Link link) { return newTarget(target, link); });
    }

    void addCopies(const ElementGroup& group, ProgressScope& progress)
    {
        // Taken as the document gives them, which in a copy of a shared model is from a range of its own.
        for (const auto& [id, copy] : m_copied.m_copies)
            m_newIds[id] = m_leftOut.contains(id) ? ElementId() : m_document.takeNewElementId();

        // All ids are in the table by now, so copies can link to each other whichever is added
        // first.
        const ElementId option = group.getDesignOptionId();
        for (const auto& [id, copy] : m_copied.m_copies) {
            progress.step();
            if (m_leftOut.contains(id))
                continue;
            const Element& original = *copy.element;
            Owner<Element> element = relinked(original);
            // Members of a copied group stay in the copy of that group. If that group was left
            // out, relinking has cleared the membership, and the element joins the paste's own
            // group instead.
            if (!isCopied(original.getGroupId()) || !element->isElementGroupMember())
                element->setGroupId(group.getId());
            if (original.isElementViewSpecific())
                element->setOwnerDBView(m_target.view.getId());
            // Comes after relinking, which knows nothing of the new host, and before the lookup
            // below, which needs it.
            if (getsNewHost(original))
                element->setHostId(m_host->getId());
            const Element* host = m_document.getElement(element->getHostId());
            // An active design option applies to all copies. When there is none, a hosted element
            // takes the option of its host, so that an insert does not end up outside the option
            // of its wall.
            element->setDesignOptionId(host && !option.isValid() ? host->getDesignOptionId() : option);
            element->setPinned(original.isPinned() && m_target.preserve.pins);
            // Added under the id that was taken for it, as other copies may already link to that
            // id.
            m_document.addNewElementAs(std::move(element), m_newIds.at(id));
        }
    }

    void moveIntoPlace(const ElementGroup& group, ProgressScope& progress)
    {
        // The shift is applied once to the whole group; the loop then corrects single elements for
        // their height or host.
        transformElements(m_document, {group.getId()}, Trf::translation(m_target.shift));
        for (const auto& [id, copy] : m_copied.m_copies) {
            progress.step();
            // Left-out copies have an invalid id and yield null here, but have still been counted
            // as a step.
            Element* element = m_document.getElement(m_newIds.at(id));
            if (!element)
                continue;
            const double* height = findValue(m_heightAboveNewLevel, copy.element->getLevelId());
            // The position is worked out from the original location, not from where the group move
            // put the insert.
            if (getsNewHost(*copy.element) && copy.location)
                slideAlongHost(*kindCast<FamilyInstance>(element), *copy.location + m_target.shift);
            else if (height && *height != 0 && !element->getCarrierId().isValid())
                element->move({0, 0, *height});
            // Names are checked once the element is in the document, where the other names are
            // known.
            makeNameFree(*element);
        }
    }

    void slideAlongHost(FamilyInstance& insert, const XYZ& point) const
    {
        const Segment& line = m_host->getLine();
        // The projection onto the wall drops any sideways offset: for a wall from (0, 0, 0) along
        // x, the point (7, 2, 0) gives a distance of 7.
        insert.setDistanceAlongHost((point - line.start).dot(line.direction()));
    }

    const CopiedElements& m_copied;
    const PasteTarget& m_target;
    ADocument& m_document;
    const bool m_isSource;
    const Wall* const m_host;

    /// These three go by the ids of the originals.
    HashSet<ElementId> m_leftOut;
    // Holds levels, types and copies together. An invalid id means that the link is to be cleared;
    // a missing entry leaves the choice to newTarget().
    HashMap<ElementId, ElementId> m_newIds;
    HashMap<ElementId, double> m_heightAboveNewLevel;
};

Err CopiedElements::paste(const PasteTarget& target) const
{
    const ADocument* document = target.view.getDocument();
    // An earlier paste must be finished first. Otherwise the copies would be added and only then
    // would setPasteMode() refuse their group.
    if (!document || !document->isModifiable() || document->getPasteModeState() != PasteModeState::None)
        return Err::Failure;
    return Paster(*this, target).run();
}

} // namespace tlv
