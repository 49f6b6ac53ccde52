#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class ADumpContext;
class Element;

/// Total parents take the element with them when deleted: the targets of its `DiesWith` links, and its owners.
/// Partial parents are the targets of its other links, which are merely cleared then.
void addDeletionParentsToSets(const Element& element, Set<ElementId>* total, Set<ElementId>* partial);
/// The parents of the parents, and so on, of the element with this id.
void addAllDeletionParents(const ADocument& document, ElementId id, Set<ElementId>* total, Set<ElementId>* partial);
/// Every chain of total parents that leads from `child` to `parent`, each beginning with `child`; none at all when
/// deleting `parent` does not take `child` with it.
Arr<Arr<ElementId>> deletionPaths(const ADocument& document, ElementId child, ElementId parent);
/// The elements that the one with this id takes with it when it is deleted, directly.
Arr<ElementId> childrenOfElement(const ADocument& document, ElementId id);

/// Replaces the document's dependents index with one made afresh.
void rebuildElemDependencies(ADocument& document);
/// The dependents index as it is kept: a line a target, with its holders and their links.
void dumpElementDependencies(ADumpContext& output, const ADocument& document);
/// Compares the kept index with a fresh one, writes each difference and answers how many there are.
int redoAndCompareElemDeps(ADumpContext& output, const ADocument& document);
/// Looks for elements that follow themselves through other elements, and writes what it found.
int debugElementDependencyGraph(ADumpContext& output, const ADocument& document);

} // namespace tlv
