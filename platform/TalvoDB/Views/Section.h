#pragma once

#include "TalvoDB/Views/Viewer.h"

namespace tlv {

class DBViewPlan;

enum class SectionKind { Callout = 202 };

/// The viewer of a view that was cut out of another, its parent, where it shows as a boundary with the view's name.
/// It is deleted with the parent, and takes its own view along.
class Section : public Viewer {
    TLV_RUNTIME_CLASS(Section, Viewer);

public:
    explicit Section(ElementId view = {}, ElementId parentView = {});

    /// Adds a plan of the rectangle between two corners of `parent`, at a larger scale. Needs a transaction.
    static DBViewPlan& addCallout(const DBViewPlan& parent, const AString& name, const XYZ& corner,
                                  const XYZ& opposite);

    SectionKind getKind() const { return SectionKind::Callout; }

    /// Invalid once the view stands on its own.
    ElementId getParentDBViewId() const { return m_parentViewId; }
    void setParentDBViewId(ElementId view) { modify(m_parentViewId, view); }

    AString getName() const override;
    GRepPtr createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_parentViewId;
};

} // namespace tlv
