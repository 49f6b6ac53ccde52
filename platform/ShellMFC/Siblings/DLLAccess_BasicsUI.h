#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;
class DBView;
class ModScopeTransients;
class PickFilter;

/// What the library asks of the tools for the basic elements, which the host supplies.
class DLLAccess_BasicsUI : public InstalledInstance<DLLAccess_BasicsUI> {
public:
    virtual Owner<ModScopeTransients> createModScopeTransients(ADocument& document) = 0;
    /// Allows what "select all in view" may take.
    virtual Owner<PickFilter> createSelectAllInViewFilter(const ADocument& document, const DBView& view) = 0;
};

} // namespace tlv
