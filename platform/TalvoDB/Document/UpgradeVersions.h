#pragma once

#include "TalvoDB/Elements/ModelFormat.h"

namespace tlv {

class ADocument;
class ADumpContext;

/// The document was read from a file of an earlier format, and so upgraded to the current one. The record stays with
/// the document, so that the files saved after an upgrade still tell of it.
void recordUpgrade(ADocument& document, ModelFormat fileFormat);

/// Each upgrade of the document, oldest first, and the current format.
void dumpUpgradeVersions(ADumpContext& output, const ADocument& document);

} // namespace tlv
