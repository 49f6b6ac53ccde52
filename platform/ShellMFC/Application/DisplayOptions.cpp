#include "DisplayOptions.h"

#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

constexpr const char* displaySection = "Graphics";
constexpr const char* editableControlsKey = "ShowMakeElementEditableControls";

} // namespace

bool DisplayOptions::getShowMakeElementEditableControls()
{
    return getOptions()->getProfileInt(displaySection, editableControlsKey, true) != 0;
}

void DisplayOptions::setShowMakeElementEditableControls(bool show)
{
    getOptionsForWrite()->writeProfileInt(displaySection, editableControlsKey, show);
}

} // namespace tlv
