#pragma once

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// Whether a document's coordination models are drawn with temporary graphics overrides. Set by whoever draws them;
/// a background export cannot show those overrides.
inline constexpr Fact<bool> coordinationModelTemporaryOverrides{"coordinationModelTemporaryOverrides"};

/// What the model layer knows of the coordination models shown in documents.
class CoordinationModelClientManager {
public:
    static const CoordinationModelClientManager* get()
    {
        static const CoordinationModelClientManager manager;
        return &manager;
    }

    bool hasAnyTemporaryGraphicsOverrides(const ADocument& document) const
    {
        return document.fact(coordinationModelTemporaryOverrides);
    }
};

} // namespace tlv
