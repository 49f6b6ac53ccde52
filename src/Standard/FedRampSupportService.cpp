#include "FedRampSupportService.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Product/WebServices.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"

namespace tlv {
namespace {

/// The commands of other libraries that need the commercial cloud.
constexpr unsigned cloudCommands[] = {32990, 33870, 35882, 53613, 53961, 53962, 56329,
                                      56401, 56806, 56807, 56808, 57288, 57289};

DebugModes::DebugMode mockFedRampEnvironment{
    "MockFedRampEnvironment", DebugModes::Category::Testing,
    "Mock the FedRamp envrionment so that some UI functionalities can be tested without having the real cloud-based "
    "FedRAMP setups. This mode has to be set in the ini file before Talvo starts."};

} // namespace

bool FedRampSupportService::checkFeatureAvailability(unsigned commandId)
{
    return checkFeatureAvailability_(commandId);
}

bool FedRampSupportService::checkFedRampEnvironment(bool showDialog)
{
    return PublicEntry().filtered([&] { return checkFedRampEnvironment_(showDialog); });
}

bool FedRampSupportService::checkFeatureAvailability_(unsigned commandId)
{
    return !contains(cloudCommands, commandId) || !checkFedRampEnvironment_(true);
}

bool FedRampSupportService::checkFedRampEnvironment_(bool showDialog)
{
    static const bool restricted =
        mockFedRampEnvironment.isSet() || QbWebServicesBase::environment() == QbWebServicesBase::Environment::FedRamp;
    if (restricted && showDialog) {
        NamedArguments arguments;
        ManageOnlineHelp::addHelpURL("ID_FEATURES_UNAVAILABLE_IN_FEDRAMP", arguments);
        ATaskDialog::show("TaskDialog_Feature_Unavailable_In_FedRamp", arguments);
    }
    return restricted;
}

} // namespace tlv
