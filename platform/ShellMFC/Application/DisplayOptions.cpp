/*
 * Keeps three display choices as integers in one section of the profile. Each getter and its
 * setter share a key constant, so that one finds what the other wrote, and nothing is cached in
 * between.
 */
#include "DisplayOptions.h"

#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

constexpr const char* displaySection = "Graphics";
constexpr const char* editableControlsKey = "ShowMakeElementEditableControls";
constexpr const char* worksetTrayKey = "ShowWorksetOnStatusBar";
constexpr const char* designOptionTrayKey = "ShowDesignOptionOnStatusBar";

} // namespace

bool DisplayOptions::getShowMakeElementEditableControls()
{
    // The last argument is the default: a choice that was never stored counts as on, and so does
    // any stored number other than 0.
    return getOptions()->getProfileInt(displaySection, editableControlsKey, true) != 0;
}

void DisplayOptions::setShowMakeElementEditableControls(bool show)
{
    getOptionsForWrite()->writeProfileInt(displaySection, editableControlsKey, show);
}

bool DisplayOptions::getShowWorksetOnStatusBar()
{
    return getOptions()->getProfileInt(displaySection, worksetTrayKey, true) != 0;
}

void DisplayOptions::setShowWorksetOnStatusBar(bool show)
{
    getOptionsForWrite()->writeProfileInt(displaySection, worksetTrayKey, show);
}

bool DisplayOptions::getShowDesignOptionOnStatusBar()
{
    return getOptions()->getProfileInt(displaySection, designOptionTrayKey, true) != 0;
}

void DisplayOptions::setShowDesignOptionOnStatusBar(bool show)
{
    getOptionsForWrite()->writeProfileInt(displaySection, designOptionTrayKey, show);
}

} // namespace tlv
