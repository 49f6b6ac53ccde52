#include "UIBindingSelectionChangedObserver.h"

#include "Bedrock/Objects/Singleton.h"
#include "DocumentChangeOptions.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoUI/ModScope/GetModScopeParametersProviderInfo.h"

#include <utility>

namespace tlv {
namespace {

const AString bindingTransactionName = registerTransaction("Selection_UIBinding");

} // namespace

UIBindingSelectionChangedObserver& getUIBindingSelectionChangedObserver()
{
    return singleton<UIBindingSelectionChangedObserver>();
}

UIBindingSelectionChangedObserver::UIBindingSelectionChangedObserver()
    : m_documentEnds(observe<const DocumentDestroyed>([this](const DocumentDestroyed& event) {
          if (event.getDocument() == m_document)
              dropProviders();
      }))
{
}

Owner<ParametersProvider> UIBindingSelectionChangedObserver::createSelectionProvider(const AString& key,
                                                                                     ADocument* document)
{
    const DocumentChangeOptions options{TransactionIdentity(bindingTransactionName),
                                        ResourceId("IDS_MODIFY_ELEM_ATTRIB")};
    return ParametersProvider::create(key, document, ParametersProvider::ListParamOption::Intersection, options, false);
}

void UIBindingSelectionChangedObserver::exposeSelectionProviders(ADocument* document,
                                                                 Arr<ModScopeParametersProviderInfo> infos)
{
    dropProviders();
    if (!document)
        return;

    m_document = document;
    for (ModScopeParametersProviderInfo& info : infos) {
        Owner<ParametersProvider>& provider = m_providers[info.key];
        if (!provider)
            provider = createSelectionProvider(info.key, document);
        for (IParameters* source : info.sources)
            provider->addParameters(source);
        for (Owner<IParameters>& source : info.ownedSources)
            provider->addOwnedParameters(std::move(source));
    }
    for (const auto& [key, provider] : m_providers)
        provider->expose();
}

void UIBindingSelectionChangedObserver::dropProviders()
{
    m_document = nullptr;
    for (auto& [key, provider] : std::exchange(m_providers, {}))
        ParametersProvider::retire(std::move(provider));
}

} // namespace tlv
