/*
 * Keeps the id of the replaced element as a fact and looks the element up again on each call, so
 * that its current workset decides whether it is available and which workset to open.
 */
#include "Surrogate.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "Worksets.h"

namespace tlv {
namespace {

const ElementFactory<Surrogate> surrogateFactory;

} // namespace

Surrogate::Surrogate(ElementId original)
{
    setFact(SelectionFacts::surrogateFor, original);
}

ElementId Surrogate::getOriginalId() const
{
    return fact(SelectionFacts::surrogateFor);
}

bool Surrogate::isOriginalAvailable() const
{
    const Element* original = linked(getOriginalId());
    return original && getDocument()->service<Worksets>().isOpen(original->fact(worksetId));
}

bool Surrogate::openWorkset() const
{
    const Element* original = linked(getOriginalId());
    if (original)
        getDocument()->service<Worksets>().open(original->fact(worksetId));
    // Also true when the workset was open already.
    return original != nullptr;
}

} // namespace tlv
