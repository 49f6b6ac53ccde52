/*
 * Lets customisers adjust the default resolutions of a batch of failures. Each joins one registrar
 * on construction, getSlot() finds it there by the resolution's runtime class, and executeAll()
 * gathers the resolutions before it runs the customisers found.
 */
#include "CustomizeFailureResolution.h"

#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Failures/FailureResolution.h"

#include <algorithm>

namespace tlv {

CustomizeFailureResolution::CustomizeFailureResolution(const ARuntimeClass* resolutionClass)
    : DetachedVirtualSlot(s_registrar(), resolutionClass)
{
}

DetachedVirtualSlot::StaticRegistrar& CustomizeFailureResolution::s_registrar()
{
    // A function-local static is built on the first call, so it exists before any customiser
    // registers.
    static StaticRegistrar registrar("CustomizeFailureResolution", Lookup::Inherited);
    return registrar;
}

CustomizeFailureResolution* CustomizeFailureResolution::getSlot(const ARuntimeClass* resolutionClass)
{
    return static_cast<CustomizeFailureResolution*>(get(resolutionClass, s_registrar()));
}

bool CustomizeFailureResolution::executeAll(const Arr<FailureMessage>& failures)
{
    Resolutions resolutions;
    Arr<CustomizeFailureResolution*> customisers;
    for (const FailureMessage& failure : failures) {
        const auto& resolution = failure.getDefaultResolution();
        if (!resolution)
            continue;
        resolutions.push_back(resolution);
        if (auto* customiser = getSlot(resolution->getRuntimeClass()); customiser && !contains(customisers, customiser))
            customisers.push_back(customiser);
    }
    // Stops at the first false; with no customisers the result is true. They share one array, so a
    // later one sees what an earlier one changed in it.
    return std::ranges::all_of(customisers,
                               [&](auto* customiser) { return customiser->customizeResolutions(resolutions); });
}

} // namespace tlv
