/*
 * Keeps a pick as the id of its first element plus, only when there is more to tell, a shared
 * immutable path of levels. Methods that change a pick copy the levels out, edit the copy and hand
 * it to `assign`, so other picks sharing the old path are untouched. `assign` alone creates paths
 * and never stores one without levels; the readers rely on this when they call `back()` or
 * `front()` without a test.
 */
#include "Pick.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Text/AString.h"
#include "DrawKernel/Nodes/GNode.h"

#include <algorithm>

namespace tlv {
namespace {

// The kind is not looked at: a lone link instance counts as a whole element here, yet `isBareId`
// refuses it because its kind would be lost without a path.
bool namesWholeElement(const Arr<PickLevel>& levels)
{
    return levels.size() == 1 && levels.front().tags.empty() && !levels.front().parameter;
}

/// True when the id of the first level tells all there is to tell.
bool isBareId(const Arr<PickLevel>& levels)
{
    return levels.empty() || (namesWholeElement(levels) && levels.front().kind == PickLevelKind::Element);
}

} // namespace

struct Pick::Path {
    Arr<PickLevel> levels;
    std::optional<XYZ> point;
};

Pick::Pick(ElementId element, int tag, PickLevelKind kind)
    : Pick(Arr<PickLevel>{{element, tag == GNode::noTag ? Arr<int>{} : Arr<int>{tag}, kind}})
{
}

Pick::Pick(Arr<PickLevel> levels)
{
    assign(std::move(levels), std::nullopt);
}

Pick Pick::inLink(ElementId linkInstance, const Pick& inner)
{
    Arr<PickLevel> path = inner.levels();
    path.insert(path.begin(), {linkInstance, {}, PickLevelKind::LinkInstance});
    Pick pick;
    pick.assign(std::move(path), inner.getPoint());
    return pick;
}

void Pick::assign(Arr<PickLevel> levels, std::optional<XYZ> point)
{
    // Both the first id and the need for a path must be read before `levels` is moved away. A
    // point forces a path even for a bare element, while an empty pick drops its point.
    m_top = levels.empty() ? ElementId{} : levels.front().elementId;
    const bool needsPath = !levels.empty() && (point || !isBareId(levels));
    m_path = needsPath ? std::make_shared<const Path>(Path{std::move(levels), point}) : nullptr;
}

int Pick::levelCount() const
{
    if (m_path)
        return static_cast<int>(m_path->levels.size());
    return m_top == ElementId{} ? 0 : 1;
}

PickLevel Pick::level(int index) const
{
    if (index < 0 || index >= levelCount())
        return {};
    return m_path ? m_path->levels[index] : PickLevel{m_top};
}

Arr<PickLevel> Pick::levels() const
{
    // Without a path this gives one plain level, or none when `m_top` is the default id.
    return m_path ? m_path->levels : Arr<PickLevel>(levelCount(), PickLevel{m_top});
}

int Pick::getLastTag() const
{
    return m_path && !m_path->levels.back().tags.empty() ? m_path->levels.back().tags.back() : GNode::noTag;
}

PickLevelKind Pick::getLastKind() const
{
    return m_path ? m_path->levels.back().kind : PickLevelKind::Element;
}

std::optional<double> Pick::getParameter() const
{
    return m_path ? m_path->levels.back().parameter : std::nullopt;
}

bool Pick::isWholeElement() const
{
    return m_path ? namesWholeElement(m_path->levels) : !isEmpty();
}

bool Pick::isBareElement() const
{
    return !isEmpty() && (!m_path || isBareId(m_path->levels));
}

bool Pick::isInLink() const
{
    // More than one level implies a path, so the pointer needs no test of its own.
    return levelCount() > 1 && m_path->levels.front().kind == PickLevelKind::LinkInstance;
}

int Pick::depth() const
{
    std::size_t count = 0;
    if (m_path) {
        for (const PickLevel& step : m_path->levels)
            count += step.tags.size();
    }
    return static_cast<int>(count);
}

int Pick::getTag(int position) const
{
    if (m_path) {
        for (const PickLevel& step : m_path->levels) {
            for (const int tag : step.tags) {
                // Counts down across the levels: with tags {3} and {5, 7}, position 2 passes 3 and
                // answers 5. A position of zero or less never meets zero and ends in `noTag`.
                if (--position == 0)
                    return tag;
            }
        }
    }
    return GNode::noTag;
}

void Pick::pushElementId(ElementId element, PickLevelKind kind)
{
    Arr<PickLevel> path = levels();
    path.push_back({element, {}, kind});
    assign(std::move(path), getPoint());
}

void Pick::setParameter(double parameter)
{
    if (Arr<PickLevel> path = levels(); !path.empty()) {
        path.back().parameter = parameter;
        assign(std::move(path), getPoint());
    }
}

void Pick::dropFirstElement()
{
    // The next level becomes the top, so "40/12:3" turns into "12:3". Dropping the only level
    // leaves an empty pick, and its point goes too.
    if (Arr<PickLevel> path = levels(); !path.empty()) {
        path.erase(path.begin());
        assign(std::move(path), getPoint());
    }
}

std::optional<XYZ> Pick::getPoint() const
{
    return m_path ? m_path->point : std::nullopt;
}

void Pick::setPoint(const XYZ& point)
{
    assign(levels(), point);
}

bool Pick::samePath(const Pick& other) const
{
    if (m_path && other.m_path)
        return m_path->levels == other.m_path->levels;
    // Equality comes here only when the two pointers differ, so at least one is set. If the other
    // is null, the picks match only when this path was kept merely for its point.
    return isBareId((m_path ? m_path : other.m_path)->levels);
}

std::size_t Pick::hash() const
{
    std::size_t seed = std::hash<ElementId>{}(m_top);
    // A bare element must hash alike with and without a point, since the two compare equal. Kind
    // and parameter are left out below: picks that differ only in them share a hash, and equality
    // tells them apart.
    if (!m_path || isBareId(m_path->levels))
        return seed;

    for (const PickLevel& step : m_path->levels) {
        seed = hashCombine(seed, std::hash<ElementId>{}(step.elementId));
        for (const int tag : step.tags)
            seed = hashCombine(seed, static_cast<std::size_t>(tag));
    }
    return seed;
}

AString Pick::toString() const
{
    AString text;
    for (const PickLevel& step : levels()) {
        text += AString::format(text.empty() ? "%I64d" : "/%I64d", step.elementId.value());
        for (const int tag : step.tags)
            text += AString::format(":%d", tag);
    }
    return text;
}

void Pick::dump(ADumpContext& context) const
{
    context.printf("Pick: %s, kind %d\n", toString(), static_cast<int>(getLastKind()));
}

} // namespace tlv
