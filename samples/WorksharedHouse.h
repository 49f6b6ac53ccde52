#pragma once

#include "StoreDB/Worksharing/WorksharingSession.h"

namespace tlv {

/// The central model, beside a shared house's, of the house in one version.
CentralAddress singleVersionCentral(const CentralAddress& central);

/// Shares the sample house through a central model at the address, a `.tlxc` file or a `tserver://` address, in three
/// versions: as made, with the south wall raised, and a synchronise that changed nothing, whose element stream holds
/// no element. Beside it, at `singleVersionCentral`, the house in one version. The local copies are made in the
/// profile's local folder. Answers false, having said why on the standard error, when either cannot be made.
bool writeWorksharedHouse(const CentralAddress& central);

} // namespace tlv
