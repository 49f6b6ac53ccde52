#pragma once

#include "Bedrock/Objects/InstalledInstance.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

class ADocument;
class Editor;
class Selection;

/// The contextual toolbar of the main window. There is no instance without one.
class RibbonAccess : public InstalledInstance<RibbonAccess> {
public:
    /// Whether the command has no toolbar of its own, so that the selection's stays.
    virtual bool isRibbonCTSuppressCommand(CoreId command) const = 0;
    /// Shows the toolbar of a running command.
    virtual void buildRibbonCT(CoreId command, ADocument& document) = 0;
    virtual void updateFromSelection(const Selection& selection, ADocument& document, Editor& editor) = 0;
};

} // namespace tlv
