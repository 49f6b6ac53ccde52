#pragma once

namespace tlv {

class Element;

/// Whether the element is a member of a group that is not being edited.
bool isLockedByGroupMembership(const Element& element);

} // namespace tlv
