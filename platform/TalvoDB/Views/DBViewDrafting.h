#pragma once

#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// A flat view that shows only the elements that it owns: a drafting view, a legend or a sheet.
class DBViewDrafting : public DBView {
    TLV_RUNTIME_CLASS(DBViewDrafting, DBView);

public:
    explicit DBViewDrafting(const AString& name = {}, ViewType type = ViewType::Drafting);
};

} // namespace tlv
