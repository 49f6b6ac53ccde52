#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
class GxpImportOptions;
class GxpGBXMLExportOptions;
class GxpXMLExportOptions;
class NZJExportOptions;
class NZJJSONExportOptions;

/// The document's side of exchange files; the translation itself is the translation framework's.
namespace ADocumentExchange {

/// Brings the objects of an exchange file in as free shapes that share a new import GUID; nothing when the file cannot
/// be read, which the user is told once.
Arr<ElementId> import(ADocument& document, const AString& path, const GxpImportOptions& options);
/// Brings the import of `options.getExternalDataGUID()` up to the file: objects are matched by their own ids, those
/// unchanged are left alone, those gone are deleted. Answers the shapes of that import afterwards.
Arr<ElementId> update(ADocument& document, const AString& path, const GxpImportOptions& options);
/// Each writes what the 3D view of the options shows; false, after telling the user, when it cannot. Each raises
/// `FileExportingEventArgs` first, whose cancellation ends it with false, and `FileExportedEventArgs` after.
bool exportToGxpXML(ADocument& document, const AString& folder, const AString& fileName,
                    const GxpXMLExportOptions& options);
bool exportToGxpX(ADocument& document, const AString& folder, const AString& fileName,
                  const GxpXMLExportOptions& options);
/// Into the folder itself.
bool exportToNZJJ(ADocument& document, const AString& folder, const NZJJSONExportOptions& options);
/// The surfaces of the view, with the place and the building that the options name.
bool exportToGBXML(ADocument& document, const AString& folder, const AString& fileName,
                   const GxpGBXMLExportOptions& options);

/// Publishes the view's payload to an exchange URL (http, https or file) with a PUT, and writes the log that the
/// options ask for. The URL's credentials reach no message and no log.
bool exportToNZJ(ADocument& document, const AString& url, const NZJExportOptions& options);

/// The area of the floors of the document (not the pads of its site), in square metres.
double computeBuildingArea(const ADocument& document);

} // namespace ADocumentExchange
} // namespace tlv
