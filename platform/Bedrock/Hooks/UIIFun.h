#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <utility>

/// Declares the slot `UIHook::name` and its setter `setUIIFunInst_name`. Use it in namespace `tlv`.
#define TLV_UIIFUN(name, ...)                                                                                          \
    namespace UIHook {                                                                                                 \
    inline constinit UIIFun<__VA_ARGS__> name;                                                                         \
    }                                                                                                                  \
    inline void setUIIFunInst_##name(UIIFun<__VA_ARGS__>::Function function)                                           \
    {                                                                                                                  \
        UIHook::name.set(function);                                                                                    \
    }

namespace tlv {

template <class Signature>
class UIIFun;

/// A slot through which a layer without a user interface reaches the user. The library fills it as it loads.
template <class Result, class... Args>
class UIIFun<Result(Args...)> : NonCopyable {
public:
    using Function = Result (*)(Args...);

    void set(Function function) { m_function = function; }
    Function get() const { return m_function; }
    bool isInstalled() const { return m_function != nullptr; }

    /// With nobody to ask, a report goes unheard and a question gets the zero answer: false, null or empty.
    Result operator()(Args... args) const { return m_function ? m_function(std::forward<Args>(args)...) : Result(); }

private:
    Function m_function = nullptr;
};

/// Fills a slot for its own lifetime, then puts back what was there.
template <class Signature>
class [[nodiscard]] UIIFunInstallation : NonCopyable {
public:
    UIIFunInstallation(UIIFun<Signature>& slot, typename UIIFun<Signature>::Function function)
        : m_slot(slot), m_previous(slot.get())
    {
        slot.set(function);
    }
    ~UIIFunInstallation() { m_slot.set(m_previous); }

private:
    UIIFun<Signature>& m_slot;
    typename UIIFun<Signature>::Function m_previous;
};

} // namespace tlv
