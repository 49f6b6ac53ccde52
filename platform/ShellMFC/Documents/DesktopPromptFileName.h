#pragma once

#include "TalvoDB/Document/ProjectRef.h"

#include <optional>

namespace tlv {

/// The folder in which an open dialog starts.
enum class OpenFolder { Models, Families, Samples };

/// Asks the user which file to open or to save to, and about unsaved work.
namespace DesktopPromptFileName {

/// An empty filter shows every kind of document. Nothing when the user cancels. With `detachFromCentral` the dialog
/// offers to detach the model from its central model, and answers the choice there.
std::optional<ModelPath> promptForOpen(OpenFolder folder, const AString& filter, bool* detachFromCentral = nullptr);

/// Opens the file and shows it.
ProjectRef openDocumentFileForUI(const ModelPath& path);

/// These answer whether the document was saved. One without a file is saved as `saveAs` does.
bool save(ADocument& document);
bool saveAs(ADocument& document, DocumentKind kind);

/// Offers to save a document that has unsaved work. False when the user cancels, or the save fails.
bool mayClose(ADocument& document);

/// Closes the document if `mayClose`.
bool close(ADocument& document);

} // namespace DesktopPromptFileName
} // namespace tlv
