#pragma once

namespace tlv {

class ADocument;

/// Deletes what is selected in the document, with all that depends on it, as one undo step. Whatever must be asked is
/// asked before anything changes; what was kept or went along unexpectedly is posted as failures.
/// True only when a deletion was committed. `guardLastOpenView` refuses one that would leave no view open.
bool deleteElementsAndOrPostWarnings(ADocument* document, bool guardLastOpenView);

} // namespace tlv
