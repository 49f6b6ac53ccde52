#pragma once

namespace tlv {

/// The process's one `T`, made on first use. It is never destroyed, so that the static objects of any library
/// can still unregister from it at unload, in whatever order they go. A `T` with a private constructor
/// declares `friend T& singleton<T>();`.
template <class T>
T& singleton()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace tlv
