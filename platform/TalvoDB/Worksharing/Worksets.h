#pragma once

#include "TalvoDB/Elements/Fact.h"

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
    bool isOwnedByUser(PartitionId workset) const;
    /// All or nothing; a failure is posted when someone else has one of them.
    bool doCheckoutWorksets(const Set<PartitionId>& worksets);

    bool isOpen(PartitionId workset) const { return !m_closed.contains(workset); }
    void open(PartitionId workset) { m_closed.erase(workset); }
    void close(PartitionId workset) { m_closed.insert(workset); }

private:
    ADocument& m_document;
    Map<PartitionId, AString> m_owners;
    Set<PartitionId> m_closed;
};

/// Whether the element's document is workshared and the user has not checked out its workset.
bool isLockedByPartition(const Element& element);

} // namespace tlv
