#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
class ViewSheetSetData;

/// What the view/sheet set dialog works through: the sets of one document, which one is current, and the list being
/// edited. The desktop serves it from the dialog state of the model layer, an add-in from what the program gives its
/// dialog. Changes to sets are made at once, within the transaction that the launcher holds open.
class ViewSheetSetSource {
public:
    virtual ~ViewSheetSetSource() = default;

    virtual const ADocument& document() const = 0;
    /// Invalid when no set is current.
    virtual ElementId currentSet() const = 0;
    /// The set becomes current, and the edited list a copy of its list.
    virtual void chooseSet(ElementId set) = 0;

    virtual bool isAutomatic() const = 0;
    virtual void setAutomatic(bool automatic) = 0;
    virtual ElementId sheetSchema() const = 0;
    virtual ElementId viewSchema() const = 0;
    virtual void setSchemas(ElementId sheetSchema, ElementId viewSchema) = 0;
    /// The views of the edited list, sorted when it is automatic.
    virtual Arr<ElementId> views() = 0;
    virtual void setViews(Arr<ElementId> views) = 0;

    /// A set of the edited list, current from then on; invalid when the name is refused.
    virtual ElementId createSet(const AString& name) = 0;
    /// The current set takes the edited list.
    virtual bool saveSet() = 0;
    virtual bool renameSet(ElementId set, const AString& name) = 0;
    virtual bool deleteSet(ElementId set) = 0;
};

/// Shows the dialog of view/sheet sets until the user closes it.
void showViewSheetSetDialog(ViewSheetSetSource& source);

} // namespace tlv
