#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Picks/Pick.h"

#include <cstdint>
#include <functional>

namespace tlv {

class ADocument;
class ApplicationException;

/// How one selection is merged into another. Journals record the numbers.
enum class SelectionIncrementMode : int { Replace = 0, Add = 1, Remove = 2, Toggle = 3 };

/// An ordered set of picks: whole elements, and parts of elements.
///
/// Membership is answered from a set of ids for whole elements, and by hash for the rest. Copies share their picks
/// until one of them changes, so copying is free. An operation that changes the picks calls `selectionChanged` once,
/// however many it touches; one that changes nothing does not. Removing costs a pass over the selection, so remove many
/// picks in one call.
class Selection {
public:
    Selection() = default;
    Selection(const Selection&) = default;
    Selection& operator=(const Selection& other);
    virtual ~Selection();

    bool isEmpty() const { return !m_contents; }
    int size() const { return static_cast<int>(getPicks().size()); }
    /// In the order of selection. The array, and a pick in it, are valid until the selection changes.
    const Arr<Pick>& getPicks() const;
    /// Null beyond the last.
    const Pick* getPick(int index) const;
    /// Two selections with the same revision hold the same picks; for whoever caches what it derives from them.
    std::uint64_t revision() const;

    /// Whether the element is selected as a whole.
    bool contains(ElementId element) const { return contains(Pick(element)); }
    bool contains(const Pick& pick) const;
    bool contains(const Selection& other) const;
    /// Whether the element or any part of it is selected.
    bool hasPicksForElement(ElementId element) const;
    Arr<Pick> getPicksForElement(ElementId element) const;
    /// Whether some pick is less than a whole element.
    bool hasPartPicks() const;
    /// The same picks, in whatever order.
    bool isEqual(const Selection& other) const { return size() == other.size() && contains(other); }
    bool operator==(const Selection& other) const { return isEqual(other); }

    /// These add the elements that are selected as a whole.
    void getSelectedElements(Arr<ElementId>& out) const;
    void getSelectedElements(Set<ElementId>& out) const;
    Arr<ElementId> getSelectedElements() const;
    /// These add, each once, the elements of which anything is selected. An element of a linked model is no part of
    /// the instance that shows it.
    void getAllPickedElements(Arr<ElementId>* out) const;
    void getAllPickedElements(Set<ElementId>* out) const;

    // Invalid ids, empty picks and repetitions are passed over.
    void setSelected(ElementId element) { setSelected(Pick(element)); }
    void setSelected(const Pick& pick) { setSelectedPicks({pick}); }
    void setSelectedPicks(const Arr<Pick>& picks);
    void setSelectedElements(const Arr<ElementId>& elements);
    void setSelectedElements(const Set<ElementId>& elements);
    /// Takes on the picks of `other`.
    void synchronize(const Selection& other);
    void clearSelected() { synchronize({}); }
    /// Empties the selection without calling out, as nothing can be relied on just then.
    void clearSelectionOnException(const ApplicationException&) { m_contents.reset(); }

    void addSelected(ElementId element) { addSelected(Pick(element)); }
    void addSelected(const Pick& pick) { addSelectedPicks({pick}); }
    bool addSelectedPicks(const Arr<Pick>& picks);
    void addSelectedElements(const Arr<ElementId>& elements);
    void addSelectedElements(const Set<ElementId>& elements);

    // Removing an element removes the picks on its parts too. All answer whether anything was removed.
    bool removeSelected(ElementId element) { return removeSelectedElements(Arr<ElementId>{element}); }
    bool removeSelected(const Pick& pick);
    bool removeSelectedElements(const Arr<ElementId>& elements);
    bool removeSelectedElements(const Set<ElementId>& elements);
    bool removePicksIf(const std::function<bool(const Pick&)>& unwanted);
    /// See `removePicksOfMissingElements`.
    bool removePicksOfMissing(const ADocument& document);

    /// Removes the elements that are selected and adds the others.
    void xorSelected(const Arr<ElementId>& elements);
    /// Answers whether this selection changed.
    bool mergeOtherIntoThis(const Selection* other, SelectionIncrementMode mode);

protected:
    virtual void selectionChanged() {}

private:
    struct Contents;

    Contents& contentsForWrite();
    bool insert(const Arr<Pick>& picks);
    bool erase(const std::function<bool(const Pick&)>& unwanted);
    bool toggle(const Selection& other);
    bool replaceBy(const Selection& other);
    bool notifyIf(bool changed);

    std::shared_ptr<Contents> m_contents; ///< Null exactly when there are no picks.
};

/// Several times faster, for many ids, than inserting them as they come.
Set<ElementId> makeIdSet(Arr<ElementId> ids);

using ElementPredicate = std::function<bool(ElementId)>;

/// Accepts the ids that name no element of the document.
class BogusElementPredicate {
public:
    explicit BogusElementPredicate(const ADocument* document) : m_document(document) {}
    bool operator()(ElementId id) const;

private:
    const ADocument* m_document;
};

/// Removes the picks of the elements that `document` does not hold (all of them without a document), and answers
/// whether there were any. Picks once found whole are not looked up again until an element of the document goes.
bool removePicksOfMissingElements(Selection* selection, const ADocument* document);

enum class StalePicks { All, WholeElementsOnly };

/// Removes the picks of the elements that `isStale` accepts, and answers whether there were any.
bool removeStalePicksFromSelection(Selection* selection, const ElementPredicate& isStale,
                                   StalePicks which = StalePicks::All);

} // namespace tlv
