#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;

/// Writes parts of a document to other files and databases. There is no instance unless the host installs one.
class ExportDriver : public InstalledInstance<ExportDriver> {
public:
    /// Asks for the file. False when the views were not copied.
    virtual bool copyViewsToNewFile(ADocument& document, const Set<ElementId>& views) = 0;
    /// Asks for a database and writes the document's elements and types to it, and tells the user how that went.
    /// `unsavedChanges` says whether the document has changes that are not saved.
    virtual void exportToDatabase(bool unsavedChanges, ADocument& document) = 0;
};

} // namespace tlv
