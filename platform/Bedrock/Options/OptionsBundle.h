#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Objects/AObject.h"

namespace tlv {

/// A group of options that an upper layer adds to `Options`, found there by its GUID.
/// It fills itself from the profile and writes each change back at once.
class OptionsBundle : public AObject {
    TLV_RUNTIME_CLASS(OptionsBundle, AObject);

public:
    GUIDvalue getBundleType() const { return getBundleType_(); }
    void readProfileData() { readProfileData_(); }

protected:
    virtual GUIDvalue getBundleType_() const = 0;
    virtual void readProfileData_() = 0;
};

/// Adds a bundle to the options for its own lifetime. The bundle is filled when it is first asked for.
class RegisterOptionsBundle : NonCopyable {
public:
    explicit RegisterOptionsBundle(Owner<OptionsBundle> (*factory)());
    ~RegisterOptionsBundle();

private:
    GUIDvalue m_type;
};

} // namespace tlv
