#pragma once

namespace tlv {

/// Base of objects whose identity matters: scopes, registrations, services.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    constexpr NonCopyable() = default;
    ~NonCopyable() = default;
};

} // namespace tlv
