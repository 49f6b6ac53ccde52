#pragma once

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Options/OptionsBundle.h"
#include "Bedrock/Options/Profile.h"

namespace tlv {

/// The managers of the program are to let go of what they hold for the user's options: state 3 when the options change
/// profile, and at exit.
class BroadcastManagerStateChange : public EventArgs {
    TLV_EVENT_CLASS(BroadcastManagerStateChange, EventArgs);

public:
    static constexpr int releaseState = 3;
    explicit BroadcastManagerStateChange(int state) : m_state(state) {}
    int state() const { return m_state; }

private:
    int m_state;
};

/// The user's options: the profile, and the bundles that upper layers build on it.
class Options : NonCopyable {
public:
    /// Changes to another profile, as a replay and a test do. Bundles keep their address and are filled anew.
    void useProfile(Profile profile);

    /// The stored value; `fallback` when there is none or it is no number.
    int getProfileInt(const AString& section, const AString& key, int fallback) const;
    AString getProfileString(const AString& section, const AString& key, const AString& fallback = {}) const;

    bool writeProfileInt(const AString& section, const AString& key, int value);
    bool writeProfileString(const AString& section, const AString& key, const AString& value);

    /// Null when no such bundle is registered.
    OptionsBundle* getOptionsBundle(const GUIDvalue& type) const;

    /// The profile's user name, else the login name.
    AString getUsernameAsAString() const;

    // Graphics

    /// Whether views may be drawn in the accelerated mode, which is offered as a preview.
    bool getAcceleratedGraphicsPreview() const;
    void setAcceleratedGraphicsPreview(bool on);
    /// Whether a view in the accelerated mode shows the bar that says so.
    bool getShowAcceleratedTalvoGraphicsBar() const;
    void setShowAcceleratedTalvoGraphicsBar(bool show);
    /// True unless the user has turned the graphics hardware off.
    bool getUseGraphicsHardware() const;

private:
    friend RegisterOptionsBundle;

    struct BundleEntry {
        Owner<OptionsBundle> bundle;
        bool filled = false;
    };

    /// The user's own profile, unless another was chosen before the first use.
    Profile& profile() const;

    mutable std::optional<Profile> m_profile;
    mutable Map<GUIDvalue, BundleEntry> m_bundles;
};

/// Never null.
const Options* getOptions();
Options* getOptionsForWrite();

} // namespace tlv
