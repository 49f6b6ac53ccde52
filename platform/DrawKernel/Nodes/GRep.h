#pragma once

#include "DrawKernel/Nodes/GGroup.h"

namespace tlv {

/// Annotation lies over the model and is not hidden by it.
enum class GObjectType : std::uint8_t { None, Any, Annotation, Model };

enum class GRepFlag : std::uint16_t {
    Underlay = 0x1,      ///< Offered after everything else under the cursor.
    HasComponents = 0x8, ///< Holds the graphics of other elements.
    IsComponent = 0x10,  ///< Is held by the graphics of another element.
    Framed = 0x20,       ///< Is highlighted by its `HighlightOnly` parts alone, so that the rest stays legible.
    Symbol = 0x200       ///< Shown only through instances.
};

/// A graphics representation: all that one element, or one piece of temporary graphics, shows in a view.
class GRep : public GGroup {
public:
    explicit GRep(GObjectType objectType = GObjectType::Model) : m_objectType(objectType) {}

    GObjectType getObjectType() const { return m_objectType; }
    void setObjectType(GObjectType objectType) { m_objectType = objectType; }

    bool hasRepFlag(GRepFlag flag) const { return m_repFlags & static_cast<std::uint16_t>(flag); }
    void setRepFlag(GRepFlag flag) { m_repFlags |= static_cast<std::uint16_t>(flag); }

private:
    GObjectType m_objectType;
    std::uint16_t m_repFlags = 0;
};

/// The representation of an element.
class GElement : public GRep {
public:
    using GRep::GRep;
};

using GRepPtr = std::shared_ptr<const GRep>;

} // namespace tlv
