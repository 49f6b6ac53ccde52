#pragma once

#include "TalvoDB/Views/DBViewDrafting.h"

namespace tlv {

class Viewport;

/// A piece of paper with a title block, on which viewports show other views. Its coordinates are those of the paper,
/// from the lower left corner.
class DBViewSheet : public DBViewDrafting {
    TLV_RUNTIME_CLASS(DBViewSheet, DBViewDrafting);

public:
    static constexpr UV a2Landscape{millimeters(594), millimeters(420)};

    explicit DBViewSheet(const AString& number = {}, const AString& name = {}, const UV& paperSize = a2Landscape);

    const AString& getSheetNumber() const { return m_number; }
    void setSheetNumber(const AString& number) { modify(m_number, number); }

    void setProjectName(const AString& name) { modify(m_projectName, name); }

    Arr<ElementId> getViewportIds() const;
    /// The viewport of the lowest id, or null.
    const Viewport* getBaseViewport() const;
    bool hasDBViewInViewports(ElementId view) const;

    bool canBeDuplicated(SheetDuplicateOption option) const override;

    /// The paper and the title block, on the sheet itself.
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    AString m_number;
    AString m_projectName;
    UV m_paperSize;
};

/// The views placed on the sheet, in the order of their viewports; empty for what is no sheet.
Arr<ElementId> getViewsForSheet(const ADocument* document, ElementId sheet);

} // namespace tlv
