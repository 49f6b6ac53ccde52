#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "ShapeKit/XYZ.h"

#include <optional>

namespace tlv {

class ADumpContext;
class AString;

/// What a level of a pick stands for. Journals record the numbers.
enum class PickLevelKind : int { Element = 0, LinkInstance = 3, CutEdge = 5, Subelement = 7 };

/// One element on the path of a pick, and the way to the picked node within its graphics.
struct PickLevel {
    ElementId elementId;
    Arr<int> tags;
    PickLevelKind kind = PickLevelKind::Element;
    /// The sub-reference: a place on the tagged curve, from 0 at its start to 1 at its end.
    std::optional<double> parameter;

    friend bool operator==(const PickLevel&, const PickLevel&) = default;
};

/// Names something that can be selected: an element, a piece of its geometry, or either of them within a linked model.
///
/// A pick is a path of levels, outermost first. It is a small value: a whole element takes no memory beyond the pick,
/// and copies of any other pick share their path.
class Pick {
public:
    Pick() = default;
    explicit Pick(ElementId element) : m_top(element) {}
    /// The node tagged `tag` in the graphics of `element`.
    Pick(ElementId element, int tag, PickLevelKind kind = PickLevelKind::Element);
    explicit Pick(Arr<PickLevel> levels);

    /// `inner`, a pick in a linked model, as seen from the model that holds `linkInstance`.
    static Pick inLink(ElementId linkInstance, const Pick& inner);

    bool isEmpty() const { return levelCount() == 0; }
    int levelCount() const;
    PickLevel level(int index) const;
    Arr<PickLevel> levels() const;

    /// The element of the first level, which belongs to the document picked in; invalid for an empty pick.
    ElementId getElementId() const { return m_top; }
    /// The last tag of the last level, or -1.
    int getLastTag() const;
    PickLevelKind getLastKind() const;
    std::optional<double> getParameter() const;

    /// One level, without tags or sub-reference.
    bool isWholeElement() const;
    /// Names its element and nothing more: equal to `Pick(getElementId())`, wherever it was made.
    bool isBareElement() const;
    bool isCutEdge() const { return getLastKind() == PickLevelKind::CutEdge; }
    bool isInLink() const;

    /// The number of tags on all levels together, and one of them, counted from 1; -1 beyond the last.
    int depth() const;
    int getTag(int position) const;

    void pushElementId(ElementId element, PickLevelKind kind = PickLevelKind::Element);
    /// Extends the last level; does nothing to an empty pick.
    void setParameter(double parameter);
    void dropFirstElement();

    /// Where the pick was made, if that is known. It is no part of what the pick names: equality ignores it.
    std::optional<XYZ> getPoint() const;
    void setPoint(const XYZ& point);

    Owner<Pick> copy() const { return std::make_unique<Pick>(*this); }
    bool equalTo(const Pick& other) const { return *this == other; }
    bool operator==(const Pick& other) const
    {
        return m_top == other.m_top && (m_path == other.m_path || samePath(other));
    }
    std::size_t hash() const;

    /// Such as "12", "12:3" or "40/12:3".
    AString toString() const;
    void dump(ADumpContext& context) const;

private:
    struct Path;

    bool samePath(const Pick& other) const;
    void assign(Arr<PickLevel> levels, std::optional<XYZ> point);

    ElementId m_top;
    std::shared_ptr<const Path> m_path; ///< Null when `m_top` says it all.
};

} // namespace tlv

template <>
struct std::hash<tlv::Pick> {
    std::size_t operator()(const tlv::Pick& pick) const { return pick.hash(); }
};
