/*
 * Runs the commands of the Help menu through two tables. HelpCommandHandler looks for its command
 * in helpTopics first and opens that topic in the help; otherwise getHelpURL takes a web address
 * from helpAddresses, and the browser is launched with it. A new command needs a row in one of the
 * tables as well as an entry in helpCommands.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Product/ManageProduct.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr const char* helpSource = "HelpCommandHandler";

struct HelpTopic {
    CoreId command;
    const char* topic;
};

// This table is searched first, so a command that stood in both tables would open its topic and
// never its address.
constexpr HelpTopic helpTopics[] = {
    {Cmd::HelpVideosBasics, "Help_Videos_Basics"},
    {Cmd::HelpWhatsNew, "Help_WhatsNew"},
    {Cmd::HelpVideosNew, "Help_Videos_New"},
    {Cmd::HelpVideosMore, "Help_Videos_More"},
    {Cmd::HelpFinder, ""},
};

// Holds a function and not a text, so the address is asked for when the command runs, while the
// table itself stays constant.
struct HelpAddress {
    CoreId command;
    AString (*address)();
};

// Gives HelpWebPage a row of its own, so that getHelpURL does not warn about it as unknown.
AString noAddress()
{
    return {};
}

constexpr HelpAddress helpAddresses[] = {
    {Cmd::HelpProduct, &ManageProduct::getProductURL},
    {Cmd::HelpCommunity, &ManageProduct::getProductCommunityURL},
    {Cmd::HelpSupport, &ManageProduct::getProductSupportURL},
    {Cmd::HelpLearningContent, &ManageProduct::getProductThirdPartyLearningContentURL},
    {Cmd::HelpSolutions, &ManageProduct::getQuillbarSolutionsURL},
    {Cmd::HelpExtensions, &ManageProduct::getProductExtensionsURL},
    {Cmd::HelpWebPage, &noAddress},
};

AString getHelpURL(CoreId command)
{
    const auto* row = std::ranges::find(helpAddresses, command, &HelpAddress::command);
    // A command without a row leaves a warning and yields an empty address, which the caller
    // passes on to launchURL like any other.
    if (row == std::end(helpAddresses)) {
        dbgWarn("Unknown help URL for help command.");
        return {};
    }
    return row->address();
}

/// One of the Help menu's commands: a topic of the help, or a web page of the product.
class HelpCommandHandler final : public ACommandHandler {
public:
    explicit HelpCommandHandler(CoreId command) : m_command(command) {}

    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext&) const override
    {
        if (const auto* row = std::ranges::find(helpTopics, m_command, &HelpTopic::command);
            row != std::end(helpTopics)) {
            // The result of opening a topic is not looked at: this branch always succeeds. Only
            // the web branch below can report a failure.
            ManageOnlineHelp::launchHelp(AString(row->topic), helpSource);
            return Err::Success;
        }
        if (ManageOnlineHelp::launchURL(getHelpURL(m_command), {}, helpSource))
            return Err::Success;
        stdMessageBox(AString("TaskDialog_Cannot_Open_Help"));
        return Err::Failure;
    }

private:
    CoreId m_command;
};

using HelpCommand = RegisteredHandler<HelpCommandHandler>;

// The id appears twice: the first registers the command, the second goes to the constructor and is
// what execute looks up. They must agree, or a menu item opens another's page. HelpSupport, for
// example, is not in helpTopics, so it ends at getProductSupportURL.
const HelpCommand helpCommands[] = {
    HelpCommand{Cmd::HelpWhatsNew, Cmd::HelpWhatsNew},
    HelpCommand{Cmd::HelpCommunity, Cmd::HelpCommunity},
    HelpCommand{Cmd::HelpWebPage, Cmd::HelpWebPage},
    HelpCommand{Cmd::HelpSupport, Cmd::HelpSupport},
    HelpCommand{Cmd::HelpProduct, Cmd::HelpProduct},
    HelpCommand{Cmd::HelpExtensions, Cmd::HelpExtensions},
    HelpCommand{Cmd::HelpFinder, Cmd::HelpFinder},
    HelpCommand{Cmd::HelpVideosBasics, Cmd::HelpVideosBasics},
    HelpCommand{Cmd::HelpVideosNew, Cmd::HelpVideosNew},
    HelpCommand{Cmd::HelpVideosMore, Cmd::HelpVideosMore},
    HelpCommand{Cmd::HelpLearningContent, Cmd::HelpLearningContent},
    HelpCommand{Cmd::HelpSolutions, Cmd::HelpSolutions},
};

} // namespace
} // namespace tlv
