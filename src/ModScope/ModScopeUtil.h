#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

#include <functional>

namespace tlv {

class ADocument;
class DBView;
class Element;
class ModScope;
struct TransactionIdentity;
enum class EoaType;
enum class TransactionStatus;

/// Finds the selection scope of a document, and answers what is selected and what could be.
class ModScopeUtil {
public:
    /// Makes the scope if need be. A null document gives a debug warning and null.
    static ModScope* getModScope(ADocument* document);
    static const ModScope* getModScope(const ADocument* document);
    static ModScope* getModScopeOrNull(ADocument* document);
    static const ModScope* getModScopeOrNull(const ADocument* document);

    /// Unless `scopeOnly`, what the active editors highlight counts as selected too.
    static void getSelectedElements(const ADocument* document, Set<ElementId>& out, bool scopeOnly);
    static bool isElementSelected(const ADocument* document, ElementId element, bool scopeOnly);

    /// What a legend owns may be selected only when `viewSpecific`, and in no other `view` than that legend.
    static bool isSelectionAllowed(const ADocument* document, ElementId element, bool checkDesignOption, ElementId view,
                                   bool viewSpecific);
    /// `isSelectionAllowed` for asking about many elements of a view, as the document stands now.
    static std::function<bool(const Element*)> getSelectionRule(const DBView& view);

    /// The element's type or, `inLegend`, the type that a legend component shows.
    static ElementId getTypeSelectorTypeId(const Element& element, bool inLegend);
    /// Counts the selectable instances of a type, in `view` or else in the whole document, and appends them to `out`.
    static int getSelectableElementsWithGivenType(ADocument* document, ElementId type, DBView* view, bool viewSpecific,
                                                  Arr<ElementId>* out);

    static TransactionStatus deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document,
                                                                        const TransactionIdentity& identity,
                                                                        EoaType type, bool clearModScope);

private:
    struct Holder;
};

} // namespace tlv
