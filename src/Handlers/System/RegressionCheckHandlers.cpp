// Regression checks of the Debug menu.

#include "Bedrock/Resources/CommandIds.h"
#include "ContextNameScanner.h"
#include "DrawKernel/View/GSystem.h"
#include "ShellMFC/Sheets/SheetComparison.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Scans a source tree for context names that are declared in one place and used in another, or more than once.
class ScanForContextReuseHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext&) const override
    {
        scanForContextReuse();
        return Err::Success;
    }
};

/// Stores every sheet of the active document as a drawing, or compares it with the one stored before. The drawings
/// carry a constant date, so that only a change of the sheet tells them apart.
class CompareAllSheetsHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext&) const override
    {
        const GSystem::ConstantDateTimeStamp constantDates = GSystem::setUseConstantDateTimeStamp();
        storeAndCompareAllSheets();
        return Err::Success;
    }
};

const RegisteredHandler<ScanForContextReuseHandler> scanForContextReuseCommand{Cmd::ScanForContextReuse};
const RegisteredHandler<CompareAllSheetsHandler> compareAllSheets{Cmd::TestCompareAllSheets};

} // namespace
} // namespace tlv
