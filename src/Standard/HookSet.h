#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Hooks/UIIFun.h"

namespace tlv {

/// Fills hook slots as the library loads, and empties them again as it unloads:
///
///     const HookSet printHooks{[](HookSet& hooks) { hooks.fill(UIHook::reportFailedToStartPrint, [] { ... }); }};
class HookSet : NonCopyable {
public:
    explicit HookSet(void (*fillAll)(HookSet&)) { fillAll(*this); }

    template <class Signature>
    void fill(UIIFun<Signature>& slot, typename UIIFun<Signature>::Function function)
    {
        m_installations.push_back(std::make_shared<UIIFunInstallation<Signature>>(slot, function));
    }

private:
    Arr<std::shared_ptr<void>> m_installations;
};

} // namespace tlv
