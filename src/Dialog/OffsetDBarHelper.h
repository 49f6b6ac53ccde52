#pragma once

#include "Bedrock/Core/Containers.h"
#include "ShellMFC/Dialogs/ADialogCore.h"
#include "TalvoDB/Units/AUnits.h"

namespace tlv {

/// Where the distance of an option bar is kept.
class OffsetProvider {
public:
    virtual ~OffsetProvider() = default;
    virtual double getOffset() const = 0;
    virtual void setOffset(double offset) = 0;
};

/// Keeps it in a variable of the caller's.
class DoublePointerOffsetProvider final : public OffsetProvider {
public:
    explicit DoublePointerOffsetProvider(double* offset) : m_offset(offset) {}

    double getOffset() const override;
    void setOffset(double offset) override;

private:
    double* m_offset;
};

/// Shows a length in an edit box, in the document's units, and takes what is typed there.
/// With `rememberInOptions` it also becomes the user's Offset distance for those units.
class OffsetDBarHelper {
public:
    OffsetDBarHelper(ADocument* document, const ADialogCore& dialog, ControlId editBox, double* value,
                     AllowedValues allowed, bool rememberInOptions);
    OffsetDBarHelper(ADocument* document, const ADialogCore& dialog, ControlId editBox, Owner<OffsetProvider> provider,
                     AllowedValues allowed, bool rememberInOptions);

    double getOffset() const { return m_provider->getOffset(); }
    void setOffset(double offset);

    /// Fails, and stores nothing, when the text is no allowed length.
    Err applyEditBox(bool showError);
    void onDoDataExchange(const DataExchange& exchange);

private:
    void showOffset();

    ADocument* m_document;
    const ADialogCore& m_dialog;
    ControlId m_editBox;
    Owner<OffsetProvider> m_provider;
    AllowedValues m_allowed;
    bool m_rememberInOptions;
};

} // namespace tlv
