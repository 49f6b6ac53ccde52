#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/DetachedVirtualSlot.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Parameters/IParameters.h"

namespace tlv {

class ADocument;

/// The selection for which providers are described.
struct GetParametersProviderOptions {
    ADocument* document;
    const Arr<ElementId>& elements; ///< In the order of their picks.
    const Arr<ElementId>& selected; ///< The same, each once, in the order of their ids.
    bool hasPartPicks;
};

/// Describes a parameters provider that the selection is to get. One without sources tells the contextual toolbar, by
/// being there, what to offer.
struct ModScopeParametersProviderInfo {
    AString key;
    Arr<IParameters*> sources;
    OwnerArr<IParameters> ownedSources;
};

/// Attaches parameters providers to a class of elements.
class GetModScopeParametersProviderInfo : public DetachedVirtualSlot {
public:
    /// Each once, in the order in which they were found.
    using Slots = Arr<const GetModScopeParametersProviderInfo*>;

    /// The slot of that very class, or null.
    static const GetModScopeParametersProviderInfo* getSlot(const ARuntimeClass* elementClass);
    /// Adds the slots of the class and of its bases, up to `Element`.
    static void get(const ARuntimeClass* elementClass, Slots* out);
    /// Adds the slots that still apply when an element of `a` and one of `b` are selected together.
    static void intersect(const GetModScopeParametersProviderInfo* a, const GetModScopeParametersProviderInfo* b,
                          Slots* out);
    static void call(const GetModScopeParametersProviderInfo* slot, const GetParametersProviderOptions& options,
                     Arr<ModScopeParametersProviderInfo>* infos);

protected:
    /// `keys` are those of all the providers that the slot may describe.
    GetModScopeParametersProviderInfo(const ARuntimeClass* elementClass, Arr<AString> keys);

    virtual void describe(const GetParametersProviderOptions& options,
                          Arr<ModScopeParametersProviderInfo>& infos) const = 0;

private:
    static StaticRegistrar& s_registrar();
    void addTo(Slots& slots) const;

    Arr<AString> m_keys;
};

} // namespace tlv
