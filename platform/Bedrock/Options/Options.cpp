/*
 * Serves the user's settings from one profile and keeps the bundles registered by upper layers.
 * Integers travel as text through the string calls, and a setting is read or written through
 * `profile()`, which opens the default file on first use. A bundle enters the map unfilled and
 * reads its data when first requested.
 */
#include "Options.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Objects/Singleton.h"

#include <pwd.h>
#include <unistd.h>

namespace tlv {

// The profile is replaced before the bundles read from it, and the broadcast comes last, so its
// receivers meet refilled bundles. Bundles nobody has asked for are skipped, since their first
// request will read the new profile anyway.
void Options::useProfile(Profile profile)
{
    m_profile = std::move(profile);
    for (auto& [type, entry] : m_bundles) {
        if (entry.filled)
            entry.bundle->readProfileData();
    }
    BroadcastManagerStateChange(BroadcastManagerStateChange::releaseState).raise();
}

int Options::getProfileInt(const AString& section, const AString& key, int fallback) const
{
    return getProfileString(section, key).toInt().value_or(fallback);
}

AString Options::getProfileString(const AString& section, const AString& key, const AString& fallback) const
{
    // A key stored with an empty value yields that empty text, not the fallback.
    return profile().read(section, key).value_or(fallback);
}

bool Options::writeProfileInt(const AString& section, const AString& key, int value)
{
    return writeProfileString(section, key, AString::number(value));
}

bool Options::writeProfileString(const AString& section, const AString& key, const AString& value)
{
    return profile().write(section, key, value);
}

OptionsBundle* Options::getOptionsBundle(const GUIDvalue& type) const
{
    BundleEntry* entry = findValue(m_bundles, type);
    if (!entry)
        return nullptr;
    if (!entry->filled) {
        // Set before the read, so that a bundle that asks for itself while reading gets its
        // pointer instead of starting another read.
        entry->filled = true;
        entry->bundle->readProfileData();
    }
    return entry->bundle.get();
}

AString Options::getUsernameAsAString() const
{
    // The result is null when the user id has no account entry.
    const passwd* account = ::getpwuid(::getuid());
    return getProfileString("General", "Username", account ? account->pw_name : "");
}

Profile& Options::profile() const
{
    if (!m_profile)
        m_profile.emplace(AutoName::configDirectory() / "Talvo.ini");
    return *m_profile;
}

const Options* getOptions()
{
    return getOptionsForWrite();
}

Options* getOptionsForWrite()
{
    return &singleton<Options>();
}

RegisterOptionsBundle::RegisterOptionsBundle(Owner<OptionsBundle> (*factory)())
{
    Owner<OptionsBundle> bundle = factory();
    const GUIDvalue type = bundle->getBundleType();
    // Only a bundle that got in sets `m_type`, so a rejected duplicate does not carry the type of
    // the one holding the place.
    if (getOptionsForWrite()->m_bundles.try_emplace(type, Options::BundleEntry{std::move(bundle)}).second)
        m_type = type;
    else
        dbgWarn(AString::format("The options bundle %s is registered twice.", type.asAString()));
}

RegisterOptionsBundle::~RegisterOptionsBundle()
{
    // The map owns the bundle, so pointers handed out by `getOptionsBundle` end here.
    getOptionsForWrite()->m_bundles.erase(m_type);
}

namespace {

constexpr char graphicsSection[] = "Graphics";
constexpr char acceleratedPreviewKey[] = "AcceleratedGraphicsPreview";
constexpr char showAcceleratedBarKey[] = "ShowAcceleratedGraphicsBar";
constexpr char useGraphicsHardwareKey[] = "UseGraphicsHardware";

} // namespace

bool Options::getAcceleratedGraphicsPreview() const
{
    // Any nonzero number counts as on: a stored 2 gives true, while a missing value gives 0 and so
    // false.
    return getProfileInt(graphicsSection, acceleratedPreviewKey, 0) != 0;
}

void Options::setAcceleratedGraphicsPreview(bool on)
{
    writeProfileInt(graphicsSection, acceleratedPreviewKey, on ? 1 : 0);
}

bool Options::getShowAcceleratedTalvoGraphicsBar() const
{
    return getProfileInt(graphicsSection, showAcceleratedBarKey, 1) != 0;
}

void Options::setShowAcceleratedTalvoGraphicsBar(bool show)
{
    writeProfileInt(graphicsSection, showAcceleratedBarKey, show ? 1 : 0);
}

bool Options::getUseGraphicsHardware() const
{
    return getProfileInt(graphicsSection, useGraphicsHardwareKey, 1) != 0;
}

} // namespace tlv
