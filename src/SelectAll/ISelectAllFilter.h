#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Selection/SelectAllOption.h"

namespace tlv {

class ADocument;

/// One notion of "the same kind of element". `view` is valid exactly when the option is `VisibleInView`.
class ISelectAllFilter : public ReferenceableClass {
public:
    virtual ~ISelectAllFilter() = default;

    /// Whether this filter handles the element.
    virtual bool canEnable(ADocument* document, const ElementId& element, SelectAllOption option,
                           ElementId view) const = 0;
    virtual HashSet<ElementId> getElementsToSelect(ADocument* document, const HashSet<ElementId>& seeds,
                                                   SelectAllOption option, ElementId view) const = 0;
    /// Whether `other` is of this filter's class.
    virtual bool isSameKind(const Owner<const ISelectAllFilter>& other) const = 0;
    /// True promises that an element which the filter handles is among what it finds for it, and so spares a menu the
    /// search of the model.
    virtual bool findsItself(const ADocument&, ElementId /*element*/, ElementId /*view*/) const { return false; }
};

/// Warns when the option and the view do not go together.
bool checkSelectAllArguments(SelectAllOption option, ElementId view);

constexpr bool isViewSpecific(SelectAllOption option)
{
    return option != SelectAllOption::InProject;
}

} // namespace tlv
