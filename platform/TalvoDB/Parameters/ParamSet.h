#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Parameters/ParamStorage.h"

namespace tlv {

class Element;

/// Values by parameter, apart from any element.
using ParamSet = Map<ElementId, ParamStorage>;

/// The values of those of an element's parameters that can be changed.
ParamSet paramSetOf(const Element& element);
/// Sets the values that the element takes, and passes over the others.
void copyParams(const ParamSet& from, Element& to);
/// Numbers that differ only by rounding are equal.
bool paramSetsAreEqual(const ParamSet& a, const ParamSet& b);

} // namespace tlv
