#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
class GxpImportOptions;
class GxpXMLExportOptions;
class NZJJSONExportOptions;

/// The document's side of exchange files; the translation itself is the translation framework's.
namespace ADocumentExchange {

/// Brings the objects of an exchange file in as free shapes that share a new import GUID; nothing when the file cannot
/// be read, which the user is told once.
Arr<ElementId> import(ADocument& document, const AString& path, const GxpImportOptions& options);
/// Brings the import of `options.getExternalDataGUID()` up to the file: objects are matched by their own ids, those
/// unchanged are left alone, those gone are deleted. Answers the shapes of that import afterwards.
Arr<ElementId> update(ADocument& document, const AString& path, const GxpImportOptions& options);
/// Each writes what the 3D view of the options shows; false, after telling the user, when it cannot.
bool exportToGxpXML(const ADocument& document, const AString& folder, const AString& fileName,
                    const GxpXMLExportOptions& options);
bool exportToGxpX(const ADocument& document, const AString& folder, const AString& fileName,
                  const GxpXMLExportOptions& options);
/// Into the folder itself.
bool exportToNZJJ(const ADocument& document, const AString& folder, const NZJJSONExportOptions& options);

} // namespace ADocumentExchange
} // namespace tlv
