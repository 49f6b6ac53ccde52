#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

class ADocument;

/// The dialogs of the basic model's settings, which the desktop supplies.
class DLLAccess_BasicsMFC : NonCopyable {
public:
    /// Answers 1 for OK. `preselected`, where it names a decal type, is the one chosen first; `flags` is 0.
    virtual int showDecalTypesDialog(ADocument* document, const ElementId* preselected, int flags) = 0;

    /// Null until the desktop has installed its dialogs.
    static DLLAccess_BasicsMFC* getInstance();

protected:
    /// The object being built becomes the instance.
    DLLAccess_BasicsMFC();
    ~DLLAccess_BasicsMFC();
};

} // namespace tlv
