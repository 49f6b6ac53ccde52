#pragma once

#include "ShapeKit/Lengths.h"
#include "ShapeKit/Outline.h"

namespace tlv {

/// The heights between which a plan shows the model: it is cut at `cut` and seen from there down to a little below
/// `floor`, far enough for a step or the ground.
struct PlanRange {
    static constexpr double depthBelowFloor = millimeters(600);

    double floor = 0;
    double cut = 0;

    bool shows(const Outline& box) const { return box.min.z <= cut && box.max.z >= floor - depthBelowFloor; }
    bool cuts(const Outline& box) const { return box.min.z <= cut && box.max.z > cut; }

    /// Whether the box reaches the storey itself, rather than holding its floor up.
    bool reachesAboveFloor(const Outline& box) const { return box.min.z <= cut && box.max.z > floor + millimeters(1); }

    PlanRange lowered(double height) const { return {floor - height, cut - height}; }

    bool operator==(const PlanRange&) const = default;
};

/// While it lives, plans give their ranges lowered by `height`. The graphics of a linked model that is raised by so
/// much are built in its own coordinates, and it is to be cut where the plan of its host cuts.
class [[nodiscard]] PlanRangeLowering {
public:
    explicit PlanRangeLowering(double height);
    ~PlanRangeLowering();
    PlanRangeLowering(const PlanRangeLowering&) = delete;
    PlanRangeLowering& operator=(const PlanRangeLowering&) = delete;

    /// Zero outside any.
    static double current();

private:
    double m_height;
};

} // namespace tlv
