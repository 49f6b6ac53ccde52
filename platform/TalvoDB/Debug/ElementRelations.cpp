/*
 * Answers which elements are deleted along with which, and checks and lists the index of
 * dependents. Links are read from both ends: an element's own links lead to its targets, and the
 * index leads from a target back to the holders. Ownership runs against the direction of its link,
 * so owners are found through the index, and they count as total parents like the targets of
 * DiesWith links. The direct parents found this way feed both the search over all ancestors and
 * the search for paths.
 */
#include "ElementRelations.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>
#include <deque>

namespace tlv {
namespace {

bool isTotal(Link kind)
{
    return hasLink(kind, Link::DiesWith);
}

/// A holder owns its targets: they are its children, not its parents.
bool isPartial(Link kind)
{
    return !isTotal(kind) && !hasLink(kind, Link::Owns);
}

Arr<ElementId> totalParents(const ADocument& document, ElementId id)
{
    Set<ElementId> total;
    // An id without an element gives an empty list, which ends a path there.
    if (const Element* element = document.getElement(id))
        addDeletionParentsToSets(*element, &total, nullptr);
    return {total.begin(), total.end()};
}

AString linkName(Link kind)
{
    constexpr std::pair<Link, const char*> names[] = {{Link::DiesWith, "DiesWith"},
                                                      {Link::Follows, "Follows"},
                                                      {Link::Affects, "Affects"},
                                                      {Link::Owns, "Owns"},
                                                      {Link::Foreign, "Foreign"}};
    AString text;
    for (const auto& [flag, name] : names) {
        // Several flags are joined, as in DiesWith|Follows; a link with none of them is called
        // Reference.
        if (hasLink(kind, flag))
            text += AString(text.empty() ? "" : "|") + name;
    }
    return text.empty() ? AString("Reference") : text;
}

using DependentsIndex = HashMap<ElementId, IdMap<Link>>;

Arr<ElementId> sortedTargets(const DependentsIndex& index)
{
    Arr<ElementId> targets;
    for (const auto& [target, holders] : index) {
        // An entry whose holders are all gone is skipped. The hash map has no order of its own, so
        // the targets are sorted to give the same dump for the same contents.
        if (!holders.empty())
            targets.push_back(target);
    }
    std::sort(targets.begin(), targets.end());
    return targets;
}

} // namespace

void addDeletionParentsToSets(const Element& element, Set<ElementId>* total, Set<ElementId>* partial)
{
    for (const ElementLink& link : element.links()) {
        // When total is null, a DiesWith link falls through to the second test, which isPartial
        // refuses, so it does not end up among the partial parents.
        if (total && isTotal(link.kind))
            total->insert(link.target);
        else if (partial && isPartial(link.kind))
            partial->insert(link.target);
    }
    // Owners are total parents and are known to the document's index alone: without a total set or
    // a document there is nothing to add.
    if (!total || !element.getDocument())
        return;
    for (const auto& [holder, kind] : element.getDocument()->elements().dependentsOf(element.getId())) {
        if (hasLink(kind, Link::Owns))
            total->insert(holder);
    }
}

void addAllDeletionParents(const ADocument& document, ElementId id, Set<ElementId>* total, Set<ElementId>* partial)
{
    std::deque<ElementId> work{id};
    // Holds each id that was ever queued, so that a cycle of links ends the walk.
    Set<ElementId> seen{id};
    while (!work.empty()) {
        const Element* element = document.getElement(work.front());
        work.pop_front();
        if (!element)
            continue;
        Set<ElementId> directTotal, directPartial;
        addDeletionParentsToSets(*element, &directTotal, &directPartial);
        // The walk goes on through both kinds, and a parent is sorted by its last link alone. If 1
        // links partially to 2, and 2 dies with 3, then 3 goes into total.
        for (const auto& [found, into] : {std::pair(&directTotal, total), std::pair(&directPartial, partial)}) {
            for (const ElementId parent : *found) {
                // Added before the test for seen ids, so a parent reached by both kinds of link
                // gets into both sets, and a cycle back to the start adds the start itself.
                if (into)
                    into->insert(parent);
                if (seen.insert(parent).second)
                    work.push_back(parent);
            }
        }
    }
}

Arr<Arr<ElementId>> deletionPaths(const ADocument& document, ElementId child, ElementId parent)
{
    Arr<Arr<ElementId>> paths;
    Arr<ElementId> path{child};
    const std::function<void()> extend = [&] {
        // A path of one id is just the start. As no id enters a path twice, a child equal to the
        // parent gives no path.
        if (path.back() == parent && path.size() > 1) {
            paths.push_back(path);
            return;
        }
        for (const ElementId next : totalParents(document, path.back())) {
            // Without this a cycle would recurse for ever. The test covers the current path, not
            // all ids seen, so a shared ancestor is reached by each route: if 1 dies with 2 and 3,
            // and both die with 4, the paths from 1 to 4 are 1 2 4 and 1 3 4.
            if (std::find(path.begin(), path.end(), next) != path.end())
                continue;
            path.push_back(next);
            extend();
            path.pop_back();
        }
    };
    extend();
    return paths;
}

Arr<ElementId> childrenOfElement(const ADocument& document, ElementId id)
{
    Set<ElementId> children;
    // The mirror image of the total parents: holders that die with this element come from the
    // index, owned elements from its own links.
    for (const auto& [holder, kind] : document.elements().dependentsOf(id)) {
        if (isTotal(kind))
            children.insert(holder);
    }
    if (const Element* element = document.getElement(id)) {
        for (const ElementLink& link : element->links()) {
            if (hasLink(link.kind, Link::Owns))
                children.insert(link.target);
        }
    }
    return {children.begin(), children.end()};
}

void rebuildElemDependencies(ADocument& document)
{
    const_cast<ElemTable&>(document.elements()).rebuildDependents();
}

void dumpElementDependencies(ADumpContext& output, const ADocument& document)
{
    const DependentsIndex& index = document.elements().dependentsIndex();
    output.printf("Element dependencies of %s\n", document.getTitleForDisplay());
    for (const ElementId target : sortedTargets(index)) {
        output.printf("%d:", target.value());
        for (const auto& [holder, kind] : index.at(target))
            output.printf(" %d(%s)", holder.value(), linkName(kind));
        output.write("\n");
    }
}

int redoAndCompareElemDeps(ADumpContext& output, const ADocument& document)
{
    const DependentsIndex& kept = document.elements().dependentsIndex();
    const DependentsIndex fresh = document.elements().computeDependents();
    // Stands in for a target that one index lacks; static, because the lambda returns a reference.
    static const IdMap<Link> none;
    const auto holdersIn = [](const DependentsIndex& index, ElementId target) -> const IdMap<Link>& {
        const auto found = index.find(target);
        return found == index.end() ? none : found->second;
    };

    // The union of both indexes, so that a target known to just one of them is compared too.
    Set<ElementId> targets;
    for (const ElementId target : sortedTargets(kept))
        targets.insert(target);
    for (const ElementId target : sortedTargets(fresh))
        targets.insert(target);

    int differences = 0;
    for (const ElementId target : targets) {
        const IdMap<Link>& before = holdersIn(kept, target);
        const IdMap<Link>& after = holdersIn(fresh, target);
        for (const auto& [holder, kind] : before) {
            // A link whose kind differs is reported here, with the kept kind. The second loop
            // looks for missing holders alone, so such a link counts as one difference, not two.
            if (!after.contains(holder) || after[holder] != kind) {
                output.printf("Kept but not found afresh: %d -> %d (%s)\n", holder.value(), target.value(),
                              linkName(kind));
                ++differences;
            }
        }
        for (const auto& [holder, kind] : after) {
            if (!before.contains(holder)) {
                output.printf("Found afresh but not kept: %d -> %d (%s)\n", holder.value(), target.value(),
                              linkName(kind));
                ++differences;
            }
        }
    }
    output.printf("Element dependencies compared: %d differences.\n", differences);
    return differences;
}

int debugElementDependencyGraph(ADumpContext& output, const ADocument& document)
{
    // Colours of a depth-first walk over the links that make one element follow another.
    enum class Mark { Unseen, Open, Done };
    // A first lookup with [] inserts the zero value of Mark, so Unseen has to stay the first
    // enumerator.
    HashMap<ElementId, Mark> marks;
    int cycles = 0;
    std::size_t links = 0;
    for (const ElementId start : document.elements().all()) {
        if (marks[start] != Mark::Unseen)
            continue;
        // Each entry is an element and the index of its next link. With a stack of its own, a long
        // chain of links does not deepen the call stack.
        std::vector<std::pair<ElementId, std::size_t>> stack{{start, 0}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            auto& [id, next] = stack.back();
            const Element* element = document.getElement(id);
            const Arr<ElementLink> followed = element ? element->links() : Arr<ElementLink>();
            // True on the first visit alone, as the index grows with each link taken; this counts
            // the links of every kind once per element.
            if (next == 0)
                links += followed.size();
            if (next >= followed.size()) {
                marks[id] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const ElementLink link = followed[next++];
            if (!hasLink(link.kind, Link::Follows))
                continue;
            Mark& mark = marks[link.target];
            // An open element is still on the stack, so this link closes a cycle: if 1 follows 2
            // and 2 follows 1, the link from 2 finds 1 open and counts one. A done target is
            // passed over.
            if (mark == Mark::Open) {
                output.printf("Element %d follows itself through %d.\n", id.value(), link.target.value());
                ++cycles;
            } else if (mark == Mark::Unseen) {
                mark = Mark::Open;
                // May move the stack's entries, so id and next must not be used after this.
                stack.emplace_back(link.target, 0);
            }
        }
    }
    output.printf("Element dependency graph: %d elements, %d links, %d cycles.\n", document.elements().size(), links,
                  cycles);
    return cycles;
}

} // namespace tlv
