#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;

/// Writes parts of a document to other files. There is no instance unless an export library is loaded.
class ExportDriver : public InstalledInstance<ExportDriver> {
public:
    /// Asks for the file. False when the views were not copied.
    virtual bool copyViewsToNewFile(ADocument& document, const Set<ElementId>& views) = 0;
};

} // namespace tlv
