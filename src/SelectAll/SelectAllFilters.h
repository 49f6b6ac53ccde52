#pragma once

#include "ISelectAllFilter.h"

namespace tlv {

class Element;

/// Handles the elements that have no type, in the categories that a derived class allows.
class SelectAllByCategoryFilterBase : public ISelectAllFilter {
public:
    bool canEnable(ADocument* document, const ElementId& element, SelectAllOption option,
                   ElementId view) const override;
    HashSet<ElementId> getElementsToSelect(ADocument* document, const HashSet<ElementId>& seeds, SelectAllOption option,
                                           ElementId view) const override;
    bool findsItself(const ADocument& document, ElementId element, ElementId view) const override;

    virtual bool isCategoryAllowed(ElementId category) const = 0;
    virtual bool isCategoryAllowedInView(ElementId category) const = 0;
    /// Whether two elements of one category count as the same kind.
    virtual bool matchesAdditionalCriteria(const Element*, const Element*) const { return true; }
};

/// Rooms, separation lines, openings and the like.
class SelectAllByCategoryFilter final : public SelectAllByCategoryFilterBase {
public:
    bool isSameKind(const Owner<const ISelectAllFilter>& other) const override;
    bool isCategoryAllowed(ElementId category) const override;
    bool isCategoryAllowedInView(ElementId category) const override;
};

/// Handles the elements whose type can be chosen in the type selector.
class SelectAllByTypeFilter final : public ISelectAllFilter {
public:
    bool canEnable(ADocument* document, const ElementId& element, SelectAllOption option,
                   ElementId view) const override;
    HashSet<ElementId> getElementsToSelect(ADocument* document, const HashSet<ElementId>& seeds, SelectAllOption option,
                                           ElementId view) const override;
    bool isSameKind(const Owner<const ISelectAllFilter>& other) const override;
    bool findsItself(const ADocument& document, ElementId element, ElementId view) const override;
};

} // namespace tlv
