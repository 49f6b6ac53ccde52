#pragma once

#include "ShapeKit/GeometryChecks.h"
#include "ShellMFC/Dialogs/ADialogBar.h"

namespace tlv {

/// The option bar of the geometry validation editor: the ids to validate, what kind of geometry they are meant to
/// have, and two options. Validate reaches the editor as a command.
class ValidateGeometryDlg final : public ADialogBar {
public:
    ValidateGeometryDlg();

    /// Lists "Solid", "Void" and "Sheet", and chooses "Solid".
    void fillTypes();
    /// -1 when nothing is chosen.
    int getTypeIndex() const;
    /// The kind of geometry of a list position; nothing for a position outside the list.
    static std::optional<GeomValidationType> typeAt(int index);

    bool allowBorderlineIntersections() const { return m_allowBorderlineIntersections; }
    bool checkForShortEdges() const { return m_checkForShortEdges; }

    /// The ids as text, separated by blanks.
    AString idText;

protected:
    void doDataExchange(DataExchange& exchange) override;
    bool onControl(ControlId id) override;
    const ControlCoreIdMap& getControlCoreIdMap() const override;

private:
    bool m_allowBorderlineIntersections = true;
    bool m_checkForShortEdges = true;
};

} // namespace tlv
