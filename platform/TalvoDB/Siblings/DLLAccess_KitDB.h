#pragma once

#include "TalvoDB/Document/ADocument.h"

namespace tlv {

inline constexpr Fact<bool> assemblyIsBeingEdited{"assemblyIsBeingEdited"};

/// What the model knows about assemblies.
namespace DLLAccess_KitDB {

/// While an assembly is being edited, its views take the same commands as any other view.
inline bool allowsAllCommandsInAssemblyViews(const ADocument& document)
{
    return document.fact(assemblyIsBeingEdited);
}

} // namespace DLLAccess_KitDB
} // namespace tlv
