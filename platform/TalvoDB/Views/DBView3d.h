#pragma once

#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// The whole model from any side. A new one looks down from the south-east.
class DBView3d : public DBView {
    TLV_RUNTIME_CLASS(DBView3d, DBView);

public:
    explicit DBView3d(const AString& name = {});
};

} // namespace tlv
