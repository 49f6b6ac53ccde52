#pragma once

#include "ShapeKit/Face.h"
#include "TalvoDB/Building/HostObject.h"

#include <span>

namespace tlv {

/// A straight wall, centred on its line. The doors and windows that it hosts cut it and move with it.
class Wall : public HostObject {
    TLV_RUNTIME_CLASS(Wall, HostObject);

public:
    enum End { AtStart, AtEnd };

    Wall();
    Wall(ElementId type, ElementId level, const Segment& line, double height);

    /// At z = 0, whatever the wall's elevation.
    const Segment& getLine() const { return m_line; }

    /// Moves one end and leaves doors and windows where they are along the wall.
    /// False, and nothing changes, when that would leave the wall too short or too long to build.
    bool moveEnd(End end, const XYZ& point);

    double getLength() const { return m_line.length(); }
    /// Keeps the start.
    void setLength(double length);

    double getHeight() const { return m_height; }
    void setHeight(double height) { modify(m_height, height); }

    /// How far the middle of the top rises above the wall's height, to meet a roof.
    double getGableHeight() const { return m_gableHeight; }
    void setGableHeight(double height) { modify(m_gableHeight, height); }

    double getThickness() const { return getConstruction().thickness; }
    /// Of one side, less the openings.
    double getArea() const;

    /// From the foot of the start: x along the wall, y to its left, z up.
    Trf getFrame() const;

    /// Makes a corner of two walls, which is mitred for as long as an end of one lies on an end of the other.
    /// False when none does.
    static bool join(Wall& first, Wall& second);

    Arr<ElementId> getJoinedElements() const;
    /// The wall with which this one makes a corner at `end`, if they still meet.
    const Wall* getJoinedWall(End end) const;
    /// Forgets the corners whose neighbour no longer meets this wall there. Answers how many. Needs a transaction.
    int removeInvalidJoins();

    Geometry createSolid() const override;
    std::optional<XYZ> getLocation() const override;
    Err regenerate() override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

protected:
    void transformFootprint(const Trf& flat) override;
    XYZ getJointNormal() const override { return XYZ::basisZ(); }
    bool showsIn(const PlanRange& range, const Outline& solid) const override;

private:
    struct Corner {
        ElementId neighbour;
        double mitre =
            0; ///< How far along the wall its left side's end is shifted; the right side's goes the other way.

        void visitFields(FieldVisitor& visit);
    };

    const XYZ& endPoint(End end) const { return end == AtStart ? m_line.start : m_line.end; }
    std::optional<End> endAt(const XYZ& point) const;
    double computeMitre(End end) const;
    void updateMitres();
    Face createElevation() const;
    Face createElevation(std::span<const Outline> openings) const;
    Geometry createSolid(const Face& elevation) const;

    Segment m_line;
    double m_height;
    double m_gableHeight = 0;
    Corner m_corners[2];
};

} // namespace tlv
