#pragma once

#include "DrawKernel/Nodes/GStyle.h"
#include "ShapeKit/Outline.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tlv {

/// A `BRep` is a group that also holds the solid whose faces and edges are its sub-nodes.
enum class GNodeType : std::uint8_t { Point, Curve, Edge, Face, PolyMesh, Text, Group, Instance, BRep };

/// Whether nodes of the type hold sub-nodes as a `GGroup` does.
constexpr bool isGroupType(GNodeType type)
{
    return type == GNodeType::Group || type == GNodeType::BRep;
}

/// A flag on a group or an instance holds for everything within it.
enum class GNodeFlag : std::uint32_t {
    Control = 0x1,             ///< A grip or button: drawn over the model and picked before it.
    Cut = 0x2,                 ///< Made by the view's cut plane; its tag is that of the face it runs across.
    Unpickable = 0x4,          ///< Drawn, but never picked.
    HighlightOnly = 0x8,       ///< Picked and highlighted, but otherwise not drawn.
    PickInterior = 0x10,       ///< A face that is picked anywhere inside, whatever the selection options say.
    NoFaceSelection = 0x20,    ///< A face that is not picked inside, unless a tool insists.
    BoundsSolid = 0x40,        ///< A face whose back is inside a closed solid, and need not be drawn.
    PickOnly = 0x80,           ///< Picked, but never drawn.
    SubElement = 0x400,        ///< Stands for a part of the element that can be selected on its own.
    LinkedElement = 0x1000,    ///< A `GLinkedElement`: one element of a linked model.
    NoCommand = 0x4000,        ///< A control whose command id is to be ignored.
    TakesPresses = 0x800000,   ///< A control that takes presses without running a command.
    BeforeElement = 0x10000000 ///< Offered ahead of the whole element.
};

/// A piece of graphics. Nodes are built once and then shared as constants, so whoever holds one may rely on it.
class GNode {
public:
    static constexpr int noTag = -1;

    virtual ~GNode() = default;

    virtual GNodeType getGNodeType() const = 0;

    /// The box around the node, in the coordinates of the group that holds it. What is sized in pixels has no extent.
    virtual Outline outline() const = 0;

    /// The node as a `T`, or null.
    template <class T>
    const T* as() const
    {
        return dynamic_cast<const T*>(this);
    }

    /// Tells the node from the others of its element, so that a pick can name a face, an edge or a control.
    int tag() const { return m_tag; }
    GNode& setTag(int tag)
    {
        m_tag = tag;
        return *this;
    }

    std::uint32_t flags() const { return m_flags; }
    bool hasFlag(GNodeFlag flag) const { return m_flags & static_cast<std::uint32_t>(flag); }
    GNode& setFlag(GNodeFlag flag)
    {
        m_flags |= static_cast<std::uint32_t>(flag);
        return *this;
    }

    /// The command that a control runs when pressed; 0 for none.
    int commandId() const { return hasFlag(GNodeFlag::NoCommand) ? 0 : m_commandId; }
    GNode& makeControl(int commandId)
    {
        m_commandId = commandId;
        return setFlag(GNodeFlag::Control);
    }

    const std::optional<GStyle>& style() const { return m_style; }
    GNode& setStyle(const GStyle& style)
    {
        m_style = style;
        return *this;
    }

private:
    int m_tag = noTag;
    std::uint32_t m_flags = 0;
    int m_commandId = 0;
    std::optional<GStyle> m_style;
};

using GNodePtr = std::shared_ptr<const GNode>;

} // namespace tlv
