#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// A storey's datum. What stands on it follows its elevation and is deleted with it.
class Level : public Element {
    TLV_RUNTIME_CLASS(Level, Element);

public:
    explicit Level(const AString& name = {}, double elevation = 0);

    double getElevation() const { return m_elevation; }
    void setElevation(double elevation) { modify(m_elevation, elevation); }

    /// The elevation of the level that `element` stands on; zero when it has none.
    static double elevationOf(const Element& element);

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    double m_elevation;
};

/// Whether `name` is not blank and no other element of the same class has it.
bool isFreeName(const Element& element, const AString& name);

} // namespace tlv
