/*
 * Reads the arguments once from left to right and stops at the first that it cannot accept, so the
 * error concerns that one alone.
 */
#include "CommandLine.h"

#include "Bedrock/Resources/ResourceId.h"

namespace tlv {

Expected<CommandLine, AString> CommandLine::parse(const Arr<AString>& arguments)
{
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--hidden") {
            line.hidden = true;
        } else if (*argument == "--dump-commands") {
            line.dumpCommands = true;
        } else if (*argument == "--help") {
            line.help = true;
        } else if (*argument == "--replay") {
            // The next argument is taken as the value whatever it looks like: `--replay --hidden`
            // names a journal `--hidden`. The end is tested before the value is read.
            if (++argument == arguments.end() || argument->empty())
                return Unexpected(AString::loadString(ResourceId("IDS_USAGE_NO_JOURNAL")));
            line.journal = *argument;
        } else if (*argument == "--addins") {
            if (++argument == arguments.end() || argument->empty())
                return Unexpected(AString::loadString(ResourceId("IDS_USAGE_NO_ADDIN_FOLDER")));
            line.addInFolders.push_back(*argument);
        } else if (argument->empty() || argument->startsWith("-") || !line.model.empty()) {
            // A second model ends here too: of `a b`, `a` becomes the model and `b` is refused.
            return Unexpected(AString::formatRes(ResourceId("IDS_USAGE_BAD_ARGUMENT"), *argument));
        } else {
            line.model = *argument;
        }
    }
    // Tested after the loop, as the two may come in either order.
    if (!line.model.empty() && !line.journal.empty())
        return Unexpected(AString::loadString(ResourceId("IDS_USAGE_MODEL_AND_JOURNAL")));
    return line;
}

} // namespace tlv
