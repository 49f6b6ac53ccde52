/*
 * Reads and writes the choice for each double-click target through a table of journaled settings,
 * with the target's number as index.
 */
#include "DoubleClickOptions.h"

#include "Bedrock/Core/Flags.h"
#include "Bedrock/Journal/JournaledSetting.h"

namespace tlv {
namespace {

/// By target.
const JournaledSetting doubleClickSettings[] = {
    {"DoubleClick", "Family", toNumber(DoubleClickAction::EditType)},
    {"DoubleClick", "SketchedElement", toNumber(DoubleClickAction::EditSketch)},
    {"DoubleClick", "ViewOnSheet", toNumber(DoubleClickAction::ActivateView)},
};

} // namespace

DoubleClickAction DoubleClickOptions::getAction(DoubleClickTarget target)
{
    // The table's rows must keep the enum's order: `ViewOnSheet` is 2 and picks the third row.
    return DoubleClickAction{doubleClickSettings[toNumber(target)].get()};
}

void DoubleClickOptions::setAction(DoubleClickTarget target, DoubleClickAction action)
{
    doubleClickSettings[toNumber(target)].set(toNumber(action));
}

} // namespace tlv
