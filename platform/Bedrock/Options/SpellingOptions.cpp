/*
 * Offers the spelling settings in two forms. Language, option bits and the typing check are
 * journaled settings, each a function-local static shared by reference. The dictionary paths are
 * plain strings that go to the user's options at each call.
 */
#include "SpellingOptions.h"

#include "Bedrock/Options/Options.h"

namespace tlv::SpellingOptions {
namespace {

constexpr char section[] = "Spelling";
constexpr char customKey[] = "CustomDictionary";
constexpr char architecturalKey[] = "ArchitecturalDictionary";

} // namespace

const JournaledSetting& language()
{
    static const JournaledSetting setting{section, "Language", languageUnset};
    return setting;
}

const JournaledSetting& options()
{
    // The default 15 is 1 + 2 + 4 + 8, so the fifth option, bit 16, starts off.
    static const JournaledSetting setting{section, "Options", defaultOptions};
    return setting;
}

const JournaledSetting& checkAsYouType()
{
    static const JournaledSetting setting{section, "CheckAsYouType", true};
    return setting;
}

AString customDictionaryPath()
{
    return getOptions()->getProfileString(section, customKey);
}

AString architecturalDictionaryPath()
{
    return getOptions()->getProfileString(section, architecturalKey);
}

// After a failed file write this returns false, yet the new path is still read back during this
// run.
bool setCustomDictionaryPath(const AString& path)
{
    return getOptionsForWrite()->writeProfileString(section, customKey, path);
}

bool setArchitecturalDictionaryPath(const AString& path)
{
    return getOptionsForWrite()->writeProfileString(section, architecturalKey, path);
}

} // namespace tlv::SpellingOptions

namespace tlv::SpellingOptions {
namespace {

/// Made at load, so that a journal recorded from the start holds the settings that differ from their defaults.
[[maybe_unused]] const bool settingsMade = (language(), options(), checkAsYouType(), true);

} // namespace
} // namespace tlv::SpellingOptions
