#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class ADocument;
class DBView;
class Element;

// What the model says about how its elements are picked, and in which order.

/// Of a document: a family that is edited by its points, faces and references.
inline constexpr Fact<bool> newStyleFamilyDocument{"newStyleFamilyDocument"};
inline constexpr Fact<bool> newStyleFamilySelection{"newStyleFamilySelection"};
inline constexpr Fact<bool> prefersChainSelection{"prefersChainSelection"};
/// Of a document: its picture is being rebuilt, and is not to be touched.
inline constexpr Fact<bool> drawingImproper{"drawingImproper"};

/// Of a view: its lines of sight are given the other way round.
inline constexpr Fact<bool> flipsViewDirection{"flipsViewDirection"};
/// Of a view: it shows constraints, and highlights as an alarm what the selected one holds.
inline constexpr Fact<bool> revealConstraintsMode{"revealConstraintsMode"};

/// Drawn away from where it is, as in an exploded view.
inline constexpr Fact<bool> shownDisplaced{"shownDisplaced"};
/// Lower ranks are offered first.
inline constexpr Fact<int> elementPickRank{"elementPickRank"};
/// A component that is reached only through its parts, never as a whole.
inline constexpr Fact<bool> notPickedAsElement{"notPickedAsElement"};
/// The element that this one is a part of.
inline constexpr Fact<ElementId> superComponent{"superComponent"};
/// The assembly that is offered after this component of it, rather than before.
inline constexpr Fact<ElementId> precedesAssembly{"precedesAssembly"};
/// The element that a pick of this one stands for.
inline constexpr Fact<ElementId> forwardsPicksTo{"forwardsPicksTo"};

/// An element that is offered just after the first of its selectable parts.
inline constexpr Fact<bool> followsOwnParts{"followsOwnParts"};

/// A form whose faces are selected on their own.
inline constexpr Fact<bool> selectsByFace{"selectsByFace"};
/// Of such a form: the face that is offered first, as the tag of its node plus one.
inline constexpr Fact<int> preferredFaceNumber{"preferredFaceNumber"};
/// The node that stands for the whole element, as its tag plus one.
inline constexpr Fact<int> wholeElementNodeNumber{"wholeElementNodeNumber"};

/// Of a type: its instances mark views, as sections do.
inline constexpr Fact<bool> isViewType{"isViewType"};

/// Of a detail element: the higher lies in front.
inline constexpr Fact<int> detailDrawOrder{"detailDrawOrder"};
inline constexpr Fact<bool> detailInBackground{"detailInBackground"};

/// Where a group stands among the other things under the cursor.
enum class GroupPickKind { BeforeMembers = -1, Neutral = 0, NoGroup = 1, AfterMembers = 2 };
inline constexpr Fact<bool> groupYieldsToMembers{"groupYieldsToMembers"};
GroupPickKind getGroupPickKind(const Element& element);
/// Whether `member` is in `group`, however deeply.
bool isWithinGroup(const ADocument& document, ElementId member, ElementId group);

/// Why an element is shown only by a view that reveals hidden elements.
enum class ElementVisibility { Visible = 0, HiddenTemporarily = 2, HiddenElement = 3, HiddenCategory = 4 };
inline constexpr Fact<bool> revealHiddenMode{"revealHiddenMode"};
inline constexpr Fact<ElementVisibility> revealedAs{"revealedAs"};
ElementVisibility getElementVisibility(const DBView& view, const Element& element);

/// Whether a pick inside a face counts, as the user's selection options say.
bool usePickFaceInterior();

std::optional<Pick> getPreferredFacePick(const Element& element);
std::optional<Pick> getWholeElementPick(const Element& element);

} // namespace tlv
