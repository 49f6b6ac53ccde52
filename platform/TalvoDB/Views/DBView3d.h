#pragma once

#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// The whole model from any side. A new one looks down from the south-east.
class DBView3d : public DBView {
    TLV_RUNTIME_CLASS(DBView3d, DBView);

public:
    explicit DBView3d(const AString& name = {});

    /// The view for looking around in, known by its name; null when the document has none.
    static DBView3d* findDefault(ADocument& document);
    /// Making one needs a transaction.
    static DBView3d& getOrCreateDefault(ADocument& document);

    bool canToggleBetweenPerspectiveAndIsometricInternal() const { return !getIsLocked() && !isWalkthrough(); }
    /// The view is locked as it is now seen, so its temporary changes are saved. Needs a transaction.
    void setIsLocked(bool locked);

    /// A displaced element is selected as its displacement set.
    void expandSelection(Selection& selection) const override;

    const ParamTable& parameters() const override;
};

} // namespace tlv
