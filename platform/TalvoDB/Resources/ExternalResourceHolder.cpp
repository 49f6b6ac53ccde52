#include "ExternalResourceHolder.h"

#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

Arr<const ARuntimeClass*>& holderClasses()
{
    static Arr<const ARuntimeClass*> classes;
    return classes;
}

} // namespace

ExternalResourceHolder::Registration::Registration(const ARuntimeClass* elementClass)
{
    holderClasses().push_back(elementClass);
}

const ExternalResourceHolder* ExternalResourceHolder::of(const Element* element)
{
    return dynamic_cast<const ExternalResourceHolder*>(element);
}

Set<ElementId> ExternalResourceUtils::getAllExternalResourceReferences(const ADocument& document)
{
    Set<ElementId> ids;
    for (const ARuntimeClass* holderClass : holderClasses())
        for (const ElementId id : document.elements().ofClass(holderClass))
            if (const auto* holder = ExternalResourceHolder::of(document.getElement(id));
                holder && holder->refersToExternalResourceReferences())
                ids.insert(id);
    return ids;
}

} // namespace tlv
