#pragma once

#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// A level seen from above, with what rises higher than the cut height cut away. It is deleted with its level.
class DBViewPlan : public DBView {
    TLV_RUNTIME_CLASS(DBViewPlan, DBView);

public:
    explicit DBViewPlan(const AString& name = {}, ElementId level = {});

    /// Above the level.
    double getCutHeight() const { return m_cutHeight; }
    void setCutHeight(double height) { modify(m_cutHeight, height); }

    std::optional<PlanRange> getPlanRange() const override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    double m_cutHeight = millimeters(1200);
};

} // namespace tlv
