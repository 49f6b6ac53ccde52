#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"

namespace tlv {

class DBView;
class GenericCandidate;
class Pick;

/// How the elements of a class are manipulated directly: which controls they show when selected, what is highlighted
/// with them, how they rank under the cursor and what a double click on them does.
///
/// Controls are transient elements. An operation that creates some appends their ids to `controlIds`.
class DMHelper : public ElementHelperFamily<DMHelper> {
public:
    static constexpr const char* familyName = "DMHelper";
    using ElementHelperFamily::ElementHelperFamily;

    /// Creates controls that serve a selection of several elements as a whole.
    using ControlCreator = void (*)(ADocument* document, RestrictTempElemCreation restriction, const Arr<Pick>& picks,
                                    ElementId view, const GView* gView, Arr<ElementId>* controlIds);
    virtual void createMultipleSelectionControls(ADocument* /*document*/, Arr<ControlCreator>* /*creators*/) const {}

    /// For the element as a whole, and for its cells.
    void createControls(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                        RestrictTempElemCreation restriction) const;
    /// For picks on parts of the element.
    void createControlsForPicks(const Arr<Pick>& picks, ADocument* document, Arr<ElementId>* controlIds, ElementId view,
                                const GView* gView, RestrictTempElemCreation restriction) const;
    /// For an element that is selected through `linkInstance`, an element of `hostDocument`.
    void createControlsForElementsInLinks(ElementId linkInstance, ADocument* hostDocument, Arr<ElementId>* controlIds,
                                          ElementId view, const GView* gView,
                                          RestrictTempElemCreation restriction) const;
    bool canCreateLockControl() const { return canCreateLockControl_(); }

    void addExtraSelectionHilitePicks(OwnerArr<Pick>* picks) const;
    /// `Cmd::None` when a double click does nothing.
    CoreId getDoubleClickCommand(const ADocument* document, const Pick& pick) const;
    /// Whether a selection window passes the element over.
    bool dontBoxSelect(const DBView* view) const;
    /// The runs of connected elements that Tab offers after the element itself.
    OwnerArr<GenericCandidate> getChainCandidates(const ADocument* document, const Pick& pick) const;

    int getPickRank(const Element* other) const;
    int getSubPickRank(const Pick& pick) const { return getSubPickRank_(pick); }
    int getSubelementPickRank(const Pick& pick) const { return getSubelementPickRank_(pick); }
    bool useDetailPresentationPickRanking() const { return useDetailPresentationPickRanking_(); }

protected:
    // For the element alone, without its cells.
    void createControlsImpl(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                            RestrictTempElemCreation restriction) const
    {
        createControlsImpl_(document, controlIds, view, gView, restriction);
    }
    void createControlsForPicksImpl(const Arr<Pick>& picks, ADocument* document, Arr<ElementId>* controlIds,
                                    ElementId view, const GView* gView, RestrictTempElemCreation restriction) const
    {
        createControlsForPicksImpl_(picks, document, controlIds, view, gView, restriction);
    }
    void createControlsForElementsInLinksImpl(ElementId linkInstance, ADocument* hostDocument,
                                              Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                                              RestrictTempElemCreation restriction) const;
    CoreId getDoubleClickCommand(const ADocument* document) const;
    CoreId getSubelementDoubleClickCommand(int subelement) const
    {
        return getSubelementDoubleClickCommand_(subelement);
    }

    virtual void addExtraSelectionHilitePicks_(OwnerArr<Pick>* picks) const;
    virtual CoreId getDoubleClickCommand_(const ADocument* document) const;
    /// A command for a double click on this part of the element, ahead of that for the whole; `Cmd::None` if none.
    virtual CoreId getPartDoubleClickCommand_(const Pick& /*pick*/) const;
    virtual CoreId getSubelementDoubleClickCommand_(int subelement) const;
    virtual int getPickRank_(const Element* /*other*/) const { return 0; }
    virtual bool useDetailPresentationPickRanking_() const;
    virtual void createControlsImpl_(ADocument*, Arr<ElementId>* /*controlIds*/, ElementId /*view*/, const GView*,
                                     RestrictTempElemCreation) const
    {
    }
    virtual void createControlsForPicksImpl_(const Arr<Pick>&, ADocument*, Arr<ElementId>* /*controlIds*/,
                                             ElementId /*view*/, const GView*, RestrictTempElemCreation) const
    {
    }
    virtual void createControlsForElementsInLinksImpl_(ElementId /*linkInstance*/, ADocument* /*hostDocument*/,
                                                       Arr<ElementId>* /*controlIds*/, ElementId /*view*/, const GView*,
                                                       RestrictTempElemCreation) const
    {
    }
    virtual bool dontBoxSelect_(const DBView* view) const;
    virtual int getSubelementPickRank_(const Pick&) const { return 0; }
    virtual int getSubPickRank_(const Pick&) const { return 0; }
    virtual bool canCreateLockControl_() const { return true; }
    virtual OwnerArr<GenericCandidate> getChainCandidates_(const ADocument* document, const Pick& pick) const;

private:
    friend class BoxSelectRules;

    /// The rule of `dontBoxSelect_` unless a helper has one of its own: members of a group that the view shows.
    static bool refusesGroupMember(const Element* element, const DBView* view);

    const Element* getElementOrWarn() const;
};

/// Answers `DMHelper::dontBoxSelect` for many elements, as their helpers would. A helper is made for the first element
/// of each class; where that is the family's own, its rule answers for the rest of the class without helpers.
class BoxSelectRules {
public:
    explicit BoxSelectRules(const DBView* view) : m_view(view) {}

    bool dontBoxSelect(const Element& element);

private:
    /// Whose rule holds for the elements of a class: none where no helper serves it.
    enum class Rule { None, Family, Own };

    const DBView* m_view;
    HashMap<const ARuntimeClass*, Rule> m_rules;
    const ARuntimeClass* m_lastClass = nullptr;
    Rule m_lastRule = Rule::None;
};

} // namespace tlv
