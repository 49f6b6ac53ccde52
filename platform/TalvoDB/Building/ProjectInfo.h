#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// What a project says about itself: the building's name and its address. A project has exactly one.
class ProjectInfo : public Element {
    TLV_RUNTIME_CLASS(ProjectInfo, Element);

public:
    ProjectInfo() = default;

    /// Null in a document that has none.
    static const ProjectInfo* of(const ADocument& document);

    const AString& getBuildingName() const { return m_buildingName; }
    void setBuildingName(const AString& name) { modify(m_buildingName, name); }
    const AString& getAddress() const { return m_address; }
    void setAddress(const AString& address) { modify(m_address, address); }

    void visitFields(FieldVisitor& visit) override;

private:
    AString m_buildingName;
    AString m_address;
};

} // namespace tlv
