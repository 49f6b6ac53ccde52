#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/View/Camera.h"

namespace tlv {

/// The cameras that a view has rested at, to go back and forth among.
/// Brackets need not balance: a second `begin` joins the open step, and an `end` without one does nothing.
class RewindHistory {
public:
    void begin(const Camera& current);
    void end(const Camera& current);

    /// The camera so many steps later (earlier when negative), as far as there are any; that becomes the present.
    Camera travel(const Camera& current, int steps);

private:
    void arriveAt(const Camera& camera);

    Arr<Camera> m_cameras;
    std::size_t m_present = 0;
    bool m_recording = false;
};

} // namespace tlv
