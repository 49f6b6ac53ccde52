/*
 * The thin-lines switch itself lives in Drawer, and this bundle only carries it to and from the
 * profile. Reading the bundle's data sets the switch, which is why the bundle is requested once
 * the application is initialized. A change goes to the profile first, then to Drawer, and then to
 * the views of the open documents.
 */
#include "ThinLinesOptions.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Options/Options.h"
#include "DrawKernel/View/Drawer.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"

namespace tlv {
namespace {

constexpr const char* graphicsSection = "Graphics";
constexpr const char* thinLinesKey = "ThinLinesEnabled";

const RegisterOptionsBundle thinLinesBundle([]() -> Owner<OptionsBundle> {
    return std::make_unique<ThinLinesOptions>();
});

// A bundle reads the profile when it is first asked for, and this one must have done so before anything is drawn.
const Connection thinLinesAtStart =
    observe<const NativeApplicationInitializedEventArgs>([](const auto&) { ThinLinesOptions::getThinLinesOptions(); });

} // namespace

ThinLinesOptions* ThinLinesOptions::getThinLinesOptions()
{
    return kindCast<ThinLinesOptions>(getOptions()->getOptionsBundle(ThinLinesOptionsType));
}

bool ThinLinesOptions::getAreThinLinesEnabled()
{
    return PublicEntry().filtered([] { return Drawer::getThinLines(); });
}

void ThinLinesOptions::setAreThinLinesEnabled(bool on)
{
    PublicEntry().filtered([on] { setAreThinLinesEnabled_(on); });
}

void ThinLinesOptions::setAreThinLinesEnabled_(bool on)
{
    // Without a bundle the change is not saved, but it still applies to the drawing.
    if (ThinLinesOptions* options = getThinLinesOptions())
        options->writeProfileData(on);
    // The switch must be set before the views update, or they would be drawn with the old setting.
    Drawer::setThinLines(on);
    for (ADocument* document : TalvoApplication::get().documents())
        document->updateAllViews();
}

void ThinLinesOptions::readProfileData_()
{
    // A missing key reads as 0, so thin lines start switched off.
    Drawer::setThinLines(getOptions()->getProfileInt(graphicsSection, thinLinesKey, 0) != 0);
}

void ThinLinesOptions::writeProfileData(bool on)
{
    // Playing a journal older than this leaves the stored setting alone, while the caller still
    // changes the drawing.
    if (!JournalData::filePlayingIsOlderThan("2.148"))
        getOptionsForWrite()->writeProfileInt(graphicsSection, thinLinesKey, on);
}

} // namespace tlv
