#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Options/OptionsBundle.h"

namespace tlv {

inline constexpr GUIDvalue ThinLinesOptionsType("8F7A39E9-7384-554A-A3DB-A68276CE86D6");

/// Keeps the drawing's thin-lines switch in the profile from one run to the next.
class ThinLinesOptions final : public OptionsBundle, public ReferenceableClass {
    TLV_RUNTIME_CLASS(ThinLinesOptions, OptionsBundle);

public:
    static ThinLinesOptions* getThinLinesOptions();

    static bool getAreThinLinesEnabled();
    /// Redraws every open document.
    static void setAreThinLinesEnabled(bool on);

    void writeProfileData(bool on);

protected:
    GUIDvalue getBundleType_() const override { return ThinLinesOptionsType; }
    void readProfileData_() override;

private:
    static void setAreThinLinesEnabled_(bool on);
};

} // namespace tlv
