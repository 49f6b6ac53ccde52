/*
 * Keeps a list of camera stops and the index of the present one, so that a view can step back and
 * forth; arriving somewhere new from an earlier stop cuts off the stops ahead.
 */
#include "RewindHistory.h"

#include <algorithm>
#include <utility>

namespace tlv {

void RewindHistory::begin(const Camera& current)
{
    if (!std::exchange(m_recording, true))
        arriveAt(current);
}

void RewindHistory::end(const Camera& current)
{
    if (std::exchange(m_recording, false))
        arriveAt(current);
}

Camera RewindHistory::travel(const Camera& current, int steps)
{
    arriveAt(current);
    // Five steps back from index 2 clamp to 0; the list cannot be empty here, since arriveAt has
    // just run.
    m_present = std::size_t(std::clamp(int(m_present) + steps, 0, int(m_cameras.size()) - 1));
    return m_cameras[m_present];
}

void RewindHistory::arriveAt(const Camera& camera)
{
    constexpr std::size_t camerasKept = 100;
    if (!m_cameras.empty()) {
        if (m_cameras[m_present] == camera)
            return;
        m_cameras.resize(m_present + 1);
    }
    if (m_cameras.size() == camerasKept)
        m_cameras.erase(m_cameras.begin());
    m_cameras.push_back(camera);
    m_present = m_cameras.size() - 1;
}

} // namespace tlv
