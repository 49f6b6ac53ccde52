#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class DBView;

/// Of a member of an assembly, and of a view that shows one.
inline constexpr Fact<ElementId> assemblyOf{"assembly"};

/// Whether `view` shows an assembly that one of the elements belongs to. Such an element is not edited there.
bool containsAssemblyMemberOfAssemblyView(const Arr<ElementId>& elements, const DBView* view);

} // namespace tlv
