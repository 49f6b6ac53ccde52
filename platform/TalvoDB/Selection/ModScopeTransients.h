#pragma once

#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"

namespace tlv {

/// Makes and removes the temporary elements, such as grips, that come with the selection of one document.
class ModScopeTransients {
public:
    virtual ~ModScopeTransients() = default;

    /// Replaces the temporary elements by those of `selection`. The context names its view.
    virtual void rebuild(const Selection& selection, const TempElemUpdateContext& context,
                         ExpensiveUpdatesRestriction level) = 0;
    virtual void clear() = 0;
    /// The selection together with what is highlighted along with it; null or empty when there is nothing more.
    virtual Selection* getSelectionToHilite() = 0;
    /// Whether the selection is dimensioned as one, so that its elements show no controls of their own.
    virtual void setSelfDimWholeSel(bool whole) = 0;
    /// Forgets elements that have been deleted.
    virtual void dropElements(const ElementPredicate& isGone) = 0;
    /// Removes the `TempElemUpdateContext::additionalTempElements` of earlier rebuilds.
    virtual void clearAdditionalTransients() = 0;
};

} // namespace tlv
