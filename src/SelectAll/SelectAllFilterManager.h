#pragma once

#include "ISelectAllFilter.h"

namespace tlv {

/// Selects all the elements that are of the same kind as the selected ones, by whatever filters are registered.
class SelectAllFilterManager {
public:
    /// A filter of a kind that is registered already is dropped.
    void addFilter(Owner<const ISelectAllFilter> filter);

    /// Whether `select` would find anything.
    bool canEnable(ADocument* document, SelectAllOption option, ElementId view) const;
    /// Replaces the selection, even by nothing, and answers whether it changed.
    bool select(ADocument* document, SelectAllOption option, ElementId view) const;
    /// The same, going by `seeds` instead of the selection.
    bool select(ADocument* document, const Arr<ElementId>& seeds, SelectAllOption option, ElementId view) const;

private:
    OwnerArr<const ISelectAllFilter> m_filters;
};

SelectAllFilterManager& getSelectAllFilterManager();

} // namespace tlv
