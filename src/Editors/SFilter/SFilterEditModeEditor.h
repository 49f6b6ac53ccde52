#pragma once

#include <memory>

namespace tlv {

class ADocument;
class Editor;

/// The tools that add picked elements to the selection filter being edited, and take them out of it. Each starts afresh
/// after every change, until the user cancels it.
std::shared_ptr<Editor> makeSFilterAddEditor(ADocument* document);
std::shared_ptr<Editor> makeSFilterRemoveEditor(ADocument* document);

} // namespace tlv
