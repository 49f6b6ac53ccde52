#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class IParameters;
class ParametersProvider;

/// Finds the exposed providers by id, without regard to case. It owns none of them.
/// Each id is also a visibility condition of the contextual toolbar, which holds while the id is registered.
class ParametersExposureMgr {
public:
    /// Takes the place of any provider with the same id.
    static void registerProvider(ParametersProvider* provider);
    static void deRegisterProvider(const AString& id);

    static const ParametersProvider* getProvider(const AString& id) { return getProviderFW(id); }
    /// The provider, for a control that is about to edit one of its parameters.
    static ParametersProvider* UISeekingParameters(const AString& id, ElementId) { return getProviderFW(id); }
    static ParametersProvider* createNestedParametersProvider(const AString& id, OwnerArr<IParameters>* sources);

    /// The ids in order, joined by commas.
    static AString getParametersProviderIdList();
    /// Appends every provider to a file in the journal directory that is named by the time.
    static void dumpIPropertiesProviders();

private:
    static ParametersProvider* getProviderFW(const AString& id);
};

} // namespace tlv
