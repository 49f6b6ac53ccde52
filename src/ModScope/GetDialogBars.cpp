/*
 * Collects the option bar factories for an element by climbing its runtime classes and running the
 * slot attached at each level, all slots sharing one registrar.
 */
#include "GetDialogBars.h"

#include "TalvoDB/Elements/Element.h"

namespace tlv {

GetDialogBars::GetDialogBars(const ARuntimeClass* elementClass) : DetachedVirtualSlot(s_registrar(), elementClass) {}

DetachedVirtualSlot::StaticRegistrar& GetDialogBars::s_registrar()
{
    static StaticRegistrar registrar("GetDialogBars", Lookup::Exact);
    return registrar;
}

const GetDialogBars* GetDialogBars::getSlot(const ARuntimeClass* elementClass)
{
    return static_cast<const GetDialogBars*>(get(elementClass, s_registrar()));
}

void GetDialogBars::call(const GetDialogBarsOptions& options, GetDialogBarsResults* results)
{
    const ARuntimeClass* level = options.element ? options.element->getRuntimeClass() : nullptr;
    for (; level; level = level->getBaseClass()) {
        // The lookup is exact; an inherited slot would otherwise be run again for each derived
        // level.
        if (const GetDialogBars* slot = getSlot(level))
            slot->appendFactories(options, results);
    }
}

} // namespace tlv
