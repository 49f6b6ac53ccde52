/*
 * Records an observer's cancellation and raises events under their limits.
 */
#include "TalvoEventArgs.h"

#include "Bedrock/Core/ScopedValue.h"
#include "TalvoApplication.h"

namespace tlv {

bool TalvoEventArgs::cancel()
{
    if (m_cancellable)
        m_cancelled = true;
    return m_cancellable;
}

void TalvoEventArgs::raise()
{
    unsigned& limits = TalvoApplication::get().m_apiTempLimits;
    // Keeps the bits of an outer event: under 4, an event of code 1 gives 5.
    const ScopedValue limited(limits, limits | m_type);
    EventArgs::raise();
}

} // namespace tlv
