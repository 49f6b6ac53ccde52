#pragma once

#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// How a sheet is copied: bare, with what is drawn on it, or with copies of its views too.
enum class SheetDuplicateOption { Empty = 0, WithDetailing = 1, WithViews = 2 };

/// A flat view that shows only the elements that it owns: a drafting view, a legend or a sheet.
class DBViewDrafting : public DBView {
    TLV_RUNTIME_CLASS(DBViewDrafting, DBView);

public:
    explicit DBViewDrafting(const AString& name = {}, ViewType type = ViewType::Drafting);

    /// Only sheets are duplicated in these ways.
    virtual bool canBeDuplicated(SheetDuplicateOption option) const;
};

} // namespace tlv
