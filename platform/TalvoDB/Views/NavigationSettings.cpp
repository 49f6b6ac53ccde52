/*
 * Holds the one definition of the debug mode that the header declares extern.
 */
#include "NavigationSettings.h"

namespace tlv::DebugModes {

DebugMode EnableRotationInAnyView{"EnableRotationInAnyView", Category::General,
                                  "Lets plans, sheets and locked 3D views be orbited."};

} // namespace tlv::DebugModes
