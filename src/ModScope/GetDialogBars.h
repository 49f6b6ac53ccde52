#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/DetachedVirtualSlot.h"

namespace tlv {

class ADialogBar;
class ADocument;
class Element;
class Pick;

/// The selection for which an option bar is made.
struct DialogBarOptions {
    const Arr<ElementId>& selected; ///< Each once, in the order of their ids.
    bool hasPartPicks;
};

/// Makes an option bar, or declines to. Two bars are the same when their factories are.
using DialogBarFactory = Owner<ADialogBar> (*)(ADocument* document, const DialogBarOptions& options);

struct GetDialogBarsOptions {
    ADocument* document;
    const Pick& pick;
    const Element* element;
};

using GetDialogBarsResults = Arr<DialogBarFactory>;

/// Attaches option bars to a class of elements. A selection gets those that all of its elements offer.
class GetDialogBars : public DetachedVirtualSlot {
public:
    /// The slot of that very class, or null.
    static const GetDialogBars* getSlot(const ARuntimeClass* elementClass);
    /// Runs the slots of the element's class and of its bases, the most derived first.
    static void call(const GetDialogBarsOptions& options, GetDialogBarsResults* results);

protected:
    explicit GetDialogBars(const ARuntimeClass* elementClass);

    virtual void appendFactories(const GetDialogBarsOptions& options, GetDialogBarsResults* results) const = 0;

private:
    static StaticRegistrar& s_registrar();
};

} // namespace tlv
