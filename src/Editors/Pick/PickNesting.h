#pragma once

#include "DrawKernel/Nodes/GRep.h"

namespace tlv {

class DBView;
class Element;

/// Whether the element is shown in the view, by graphics that carry `flag`.
bool hasRepFlagInView(const DBView& view, const Element& element, GRepFlag flag);

/// Whether `inner` is a component of `outer`, and so is offered after it. A component may ask to come first instead.
bool isNestedIn(const DBView& view, const Element& inner, const Element& outer);

} // namespace tlv
