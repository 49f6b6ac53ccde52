#include "DoubleClickOptions.h"

#include "Bedrock/Core/Flags.h"
#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

struct DoubleClickSetting {
    const char* key;
    DoubleClickAction fallback;
};

constexpr const char* doubleClickSection = "DoubleClick";

/// By target.
constexpr DoubleClickSetting doubleClickSettings[] = {
    {"Family", DoubleClickAction::EditType},
    {"SketchedElement", DoubleClickAction::EditSketch},
    {"ViewOnSheet", DoubleClickAction::ActivateView},
};

} // namespace

DoubleClickAction DoubleClickOptions::getAction(DoubleClickTarget target)
{
    const auto& [key, fallback] = doubleClickSettings[toNumber(target)];
    return DoubleClickAction{getOptions()->getProfileInt(doubleClickSection, key, toNumber(fallback))};
}

void DoubleClickOptions::setAction(DoubleClickTarget target, DoubleClickAction action)
{
    getOptionsForWrite()->writeProfileInt(doubleClickSection, doubleClickSettings[toNumber(target)].key,
                                          toNumber(action));
}

} // namespace tlv
