#pragma once

#include "Bedrock/Objects/InstalledInstance.h"
#include "TalvoDB/Elements/ChangeType.h"

namespace tlv {

/// The dialogs on walls, floors and the other building elements, which the host supplies.
class DLLAccess_CarrierMFC : public InstalledInstance<DLLAccess_CarrierMFC> {
public:
    /// Lets the user choose among, duplicate and change types, within the open transaction. On `ButtonId::Ok` the
    /// changes stand and `chosenType` is set; on any other answer nothing has changed.
    virtual int editType(ADocument& document, ElementId type, const TypeSymbolPredicate& choices,
                         ElementId* chosenType) = 0;
};

} // namespace tlv
