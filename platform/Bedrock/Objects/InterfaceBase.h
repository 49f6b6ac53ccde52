#pragma once

namespace tlv {

/// Base of the interfaces that an add-in implements, so that the program can destroy what it was given.
class InterfaceBase {
public:
    virtual ~InterfaceBase() = default;

protected:
    InterfaceBase() = default;
    InterfaceBase(const InterfaceBase&) = default;
    InterfaceBase& operator=(const InterfaceBase&) = default;
};

} // namespace tlv
