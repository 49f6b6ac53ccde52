#pragma once

#include "TalvoDB/Elements/Fact.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tlv {

class ADocument;
class Element;

using PartitionId = int;

/// The workset that an element belongs to.
inline constexpr Fact<PartitionId> worksetId{"worksetId"};
/// Of a view: the workset of the elements that it owns.
inline constexpr Fact<PartitionId> viewDetailWorksetId{"viewDetailWorksetId"};
/// Someone has asked to edit the element.
inline constexpr Fact<bool> hasEditingRequests{"hasEditingRequests"};
/// Of a document: it is a local copy of a central model, worked in by one user.
inline constexpr Fact<bool> documentIsLocalCopy{"documentIsLocalCopy"};

enum class WorksharingDisplayMode { Off = 0, CheckoutStatus = 1, Owners = 2, ModelUpdates = 3, Worksets = 4 };
/// Of a document: the workset that new elements go into.
inline constexpr Fact<PartitionId> activeWorksetId{"activeWorksetId"};

/// Of a view.
inline constexpr Fact<WorksharingDisplayMode> worksharingDisplayMode{"worksharingDisplayMode"};

/// Who has checked out the worksets of a document, and which are open: `document.service<Worksets>()`. There is no
/// central model to ask, so this is what has been made known in this run.
class Worksets {
public:
    explicit Worksets(ADocument& document) : m_document(document) {}

    /// Empty when nobody has it.
    AString ownerOf(PartitionId workset) const;
    void setOwner(PartitionId workset, const AString& user) { m_owners[workset] = user; }
    /// Whether the user who works in the document holds the workset.
    bool isOwnedByUser(PartitionId workset) const;
    /// The user who works in the document: in a local copy, the copy's own, whatever name the program goes by. The
    /// program's name where no source is set.
    AString user() const;
    void setUserSource(std::function<AString()> source) { m_userSource = std::move(source); }
    /// All or nothing; a failure is posted when someone else has one of them.
    bool doCheckoutWorksets(const Set<PartitionId>& worksets);

    /// The central model's part: it hears of a checkout before anything is noted here, and may refuse it.
    void setCheckoutGate(std::function<bool(const Set<PartitionId>&)> gate) { m_gate = std::move(gate); }
    void setOwners(Map<PartitionId, AString> owners) { m_owners = std::move(owners); }

    bool isOpen(PartitionId workset) const { return !m_closed.contains(workset); }
    void open(PartitionId workset);
    void close(PartitionId workset);
    /// Counts the changes of which worksets are closed. Opening one changes no element, so that what shows the
    /// elements of the open worksets looks here to learn that it must look again.
    std::uint64_t closingRevision() const { return m_closingRevision; }

    // The table of worksets: names, the active one, and how the others are shown.

    const Map<PartitionId, AString>& names() const { return m_names; }
    void setNames(Map<PartitionId, AString> names) { m_names = std::move(names); }
    /// Empty when there is no such workset.
    AString nameOf(PartitionId workset) const;
    /// Answers `noWorkset` when the source of numbers refuses one.
    PartitionId create(const AString& name);
    /// Where the numbers of new worksets come from when several copies make worksets: given the number this table
    /// would take, it answers one that no other copy takes, or nothing, having told the user why.
    void setIdSource(std::function<std::optional<PartitionId>(PartitionId)> source) { m_idSource = std::move(source); }
    /// False for a name that another workset has, or for no name.
    bool rename(PartitionId workset, const AString& name);
    /// Its elements move into the default workset.
    bool remove(PartitionId workset);
    bool isNameTaken(const AString& name) const;

    /// Where new elements go; the default workset when the active one has gone.
    PartitionId getActive() const;
    void setActive(PartitionId workset);

    bool getGrayInactiveWorksetGraphics() const { return m_grayInactive; }
    void setGrayInactiveWorksetGraphics(bool gray) { m_grayInactive = gray; }

    const Set<PartitionId>& closedWorksets() const { return m_closed; }
    void setClosedWorksets(Set<PartitionId> closed);

    PartitionId getPartitionIdOf(const Element& element) const;
    /// Linear in the model: for commands, not for interactive paths.
    Arr<ElementId> getPartitionElementIds(PartitionId workset) const;
    /// Needs a transaction. The elements go into the active workset, or the default when `workset` is the active one.
    void moveElementsOutOfPartition(PartitionId workset, const Arr<ElementId>& elements);
    /// Views own elements that belong in the view's workset: moves those that are elsewhere. Answers how many.
    int moveViewOwnedElementsIntoTheirViews();

    /// Every workset that the user may see is current: nothing is waiting to be reloaded.
    bool allOpenPartitionsCurrentWithEachOther() const { return m_current; }
    void setCurrent(bool current) { m_current = current; }

    /// One line a workset: id, name, owner, whether open and active.
    AString dumpWorksetPartition(PartitionId workset) const;

    static constexpr PartitionId defaultWorkset = 0;
    static constexpr PartitionId noWorkset = -1;

private:
    ADocument& m_document;
    Map<PartitionId, AString> m_names;
    bool m_grayInactive = false;
    bool m_current = true;
    Map<PartitionId, AString> m_owners;
    Set<PartitionId> m_closed;
    std::uint64_t m_closingRevision = 0;
    std::function<bool(const Set<PartitionId>&)> m_gate;
    std::function<std::optional<PartitionId>(PartitionId)> m_idSource;
    std::function<AString()> m_userSource;
};

/// Whether the element's document is workshared and the user has not checked out its workset.
bool isLockedByPartition(const Element& element);

} // namespace tlv
