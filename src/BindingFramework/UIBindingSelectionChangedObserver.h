#pragma once

#include "ParametersProvider.h"

namespace tlv {

struct ModScopeParametersProviderInfo;

/// Owns the providers that the selection offers, for as long as that selection and its document last.
class UIBindingSelectionChangedObserver {
public:
    UIBindingSelectionChangedObserver();

    /// Replaces the providers of the previous selection. Descriptions whose keys differ only in case share a provider.
    void exposeSelectionProviders(ADocument* document, Arr<ModScopeParametersProviderInfo> infos);

    /// A provider that shows what its sources have in common and commits each change as an undo step of its own.
    static Owner<ParametersProvider> createSelectionProvider(const AString& key, ADocument* document);

private:
    void dropProviders();

    Map<AString, Owner<ParametersProvider>, LessNoCase> m_providers;
    const ADocument* m_document = nullptr;
    Connection m_documentEnds;
};

UIBindingSelectionChangedObserver& getUIBindingSelectionChangedObserver();

} // namespace tlv
