#pragma once

#include <QCursor>
#include <QIcon>

namespace tlv {

class AString;
class ResourceId;

/// The icon resources/icons/`name`.svg, sharp at any size. Null when there is none.
QIcon loadIcon(const AString& name);
/// The cursor that resources/cursors/cursors.json gives this name; the arrow for an empty id.
QCursor loadCursor(const ResourceId& id);

} // namespace tlv
