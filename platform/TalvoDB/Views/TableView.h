#pragma once

#include "Bedrock/Api/EnumNames.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

namespace SectionType {
enum Enum : int { Header = 0, Body = 1 };
EnumNames enumNames(Enum);
} // namespace SectionType

/// A schedule: below one row of headings, a row for each of some elements and a column for each of some parameters.
class TableView : public DBView {
    TLV_RUNTIME_CLASS(TableView, DBView);

public:
    explicit TableView(Arr<ElementId> elements = {}, Arr<ElementId> parameters = {});

    bool isValidRowNumber(SectionType::Enum section, int row) const;
    bool isValidColumnNumber(SectionType::Enum section, int column) const;
    /// Empty unless the cell shows a parameter that the element has only through its type.
    AString getFamilyNameOfTypeParam(SectionType::Enum section, int row, int column) const;

    void visitFields(FieldVisitor& visit) override;

private:
    Arr<ElementId> m_elements;
    Arr<ElementId> m_parameters;
};

} // namespace tlv
