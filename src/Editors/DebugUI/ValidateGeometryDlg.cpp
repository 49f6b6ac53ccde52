/*
 * Fills the geometry validation bar, moves its values between controls and members, and translates
 * a list position into a validation type. The list and typeAt share one table, so the position
 * read by getTypeIndex can be handed straight to typeAt.
 */
#include "ValidateGeometryDlg.h"

#include "Bedrock/Resources/CommandIds.h"

#include <array>

namespace tlv {
namespace {

constexpr ControlId Control_Talvo_AllowBorderlineIntersections = 3561;
constexpr ControlId Control_Talvo_ValidateElemId = 3572;
constexpr ControlId Control_Talvo_ValidateGeometryType = 3574;
constexpr ControlId Control_Talvo_DoValidation = 3575;
constexpr ControlId Control_Talvo_CheckForShortEdges = 4418;

struct ValidationTypeRow {
    const char* name;
    GeomValidationType type;
};

// The row order is the list order and so the meaning of an index: 0 is Solid, 1 is Void and 2 is
// Sheet. Solid has to stay first for fillTypes to preselect it.
constexpr std::array<ValidationTypeRow, 3> validationTypes = {{
    {"Solid", GeomValidationType::Solid},
    {"Void", GeomValidationType::Void},
    {"Sheet", GeomValidationType::Sheet},
}};

} // namespace

ValidateGeometryDlg::ValidateGeometryDlg()
    : ADialogBar(ResourceId("Dialog_Talvo_ValidateGeometry"), ResourceId("Dialog_Talvo_ValidateGeometry"))
{
}

void ValidateGeometryDlg::fillTypes()
{
    DialogControl list = control(Control_Talvo_ValidateGeometryType);
    list.clearItems();
    for (const ValidationTypeRow& row : validationTypes)
        list.addItem(row.name);
    list.setCurrentIndex(0);
}

int ValidateGeometryDlg::getTypeIndex() const
{
    return control(Control_Talvo_ValidateGeometryType).currentIndex();
}

std::optional<GeomValidationType> ValidateGeometryDlg::typeAt(int index)
{
    // With three rows, 0 to 2 are accepted, while 3 and the -1 of an empty choice give nothing.
    // std::ssize is signed, so the comparison with an int needs no conversion.
    if (index < 0 || index >= std::ssize(validationTypes))
        return std::nullopt;
    return validationTypes[static_cast<std::size_t>(index)].type;
}

void ValidateGeometryDlg::doDataExchange(DataExchange& exchange)
{
    exchange.text(Control_Talvo_ValidateElemId, idText);
    exchange.check(Control_Talvo_AllowBorderlineIntersections, m_allowBorderlineIntersections);
    exchange.check(Control_Talvo_CheckForShortEdges, m_checkForShortEdges);
}

bool ValidateGeometryDlg::onControl(ControlId id)
{
    if (id != Control_Talvo_AllowBorderlineIntersections && id != Control_Talvo_CheckForShortEdges)
        return false;
    // Reads the controls into the members at once, so that the two getters follow the check boxes.
    updateData(true);
    return true;
}

const ControlCoreIdMap& ValidateGeometryDlg::getControlCoreIdMap() const
{
    // Static because the function returns a reference: the map is built on the first call and
    // outlives it.
    static const ControlCoreIdMap commands{{Control_Talvo_DoValidation, Cmd::DoGeometryValidation}};
    return commands;
}

} // namespace tlv
