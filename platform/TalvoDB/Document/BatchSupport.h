#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;

/// While one lives, background work that is started finishes before the call that started it returns, so that a test
/// that runs one step after another sees each step whole.
class ForceWaitScope : NonCopyable {
public:
    ForceWaitScope();
    ~ForceWaitScope();

    static bool isActive();
};

Owner<ForceWaitScope> makeForceWaitScope();

/// Writes the label and the memory that the process holds to the journal, as a comment, and with `countElements` the
/// number of the document's elements too.
void testMemUseByHelpersOnLoad(ADocument* document, const AString& label, bool countElements);

/// The memory that the process holds, in bytes; 0 when it cannot be told.
std::size_t residentMemoryBytes();

namespace DebugModes {

/// A family may be made without a template, and the family tests visit family templates in place of families.
extern DebugMode TemplateCreation;
/// The retrieval test exports drawings of the model it opened.
extern DebugMode DebugTestRetrievalExport;

} // namespace DebugModes
} // namespace tlv
