#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;

/// Exports the first placed drawing of each of six view types to the journal folder: one drawing at a time as KRZ and
/// HBQ, unless `UseNewKRZHBQForRetrievalTests` asks for them together, and all together as DGN. Every failure is a
/// debug warning.
void exportRetrievalViews(ADocument* document);

/// The exports of a set of views into one file, "<folder><title>.<extension>", the title without ".tlx".
void exportViewSetToDGN(ADocument* document, const AString& folder, const Set<ElementId>& views);
void exportViewSetToHBQ(ADocument* document, const AString& folder, const Set<ElementId>& views);
void exportViewSetToKRZ(ADocument* document, const AString& folder, const Set<ElementId>& views);

} // namespace tlv
