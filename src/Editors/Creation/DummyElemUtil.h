#pragma once

#include "TalvoDB/Creation/SymbolIdMgr.h"
#include "TalvoDB/Elements/WeakPointer.h"

namespace tlv {

class Transaction;

/// Lets a tool adjust an element around the copying of parameters into it. This base only checks its arguments.
class ParamsUpdaterForCopyParams {
public:
    /// Called before the copy with `out` to fill, and then `after` it with that set as `before`.
    virtual Err updateNewElemParams(const ADocument* document, const DBView* view, Element* element, bool after,
                                    const ParamSet* before, ParamSet* out) const;
};

/// Keeps in step the dummy that a placement tool shows, the elements that it creates, and what the document remembers
/// for the next time.
class DummyElemUtil {
public:
    enum class DummyCreationStatus {
        Created = 0,
        /// The element was lost in the commit, or what was remembered has been reset: the tool needs a new dummy.
        StartAfresh = 1,
        Failed = 2,
    };

    /// A dummy, for which there must be no `source`, gets the remembered values; any other target gets the source's.
    static Err copyParamsAfterElemCreation(const ADocument* document, const DBView* view, ParamSetKey key,
                                           const Element* source, const ParamsUpdaterForCopyParams& updater,
                                           Element* target);

    /// Remembers the dummy's values and the view. Needs a transaction where they differ from what is remembered.
    static void updateSymbolIdMgrPerDummy(ADocument* document, const Element* dummy, ParamSetKey key, ElementId viewId);

    /// Commits the creation, or rolls it back after an `error`. When it fails and what is remembered may be to blame,
    /// the user is offered to reset that.
    static DummyCreationStatus finishDummyCreationTransaction(ADocument* document, WeakPointer<const Element> element,
                                                              Err error, ParamSetKey key, Transaction* transaction);
    /// No element counts as an error.
    static DummyCreationStatus finishDummyCreationTransaction(ADocument* document, WeakPointer<const Element> element,
                                                              ParamSetKey key, Transaction* transaction);
};

} // namespace tlv
