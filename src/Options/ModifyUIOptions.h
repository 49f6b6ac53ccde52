#pragma once

#include "Bedrock/Options/OptionsBundle.h"
#include "ModifyOption.h"
#include "PatternAlignPreferenceType.h"
#include "ShapeKit/Lengths.h"

namespace tlv {

class ADocument;

/// The user's last choices in the modify tools. Each row of ModifyUIOptions.def gives a getter and a setter, such as
/// `getAlign_Lock` and `setAlign_Lock`, a key of the profile's section "Modify" and a journal directive.
class ModifyUIOptions final : public OptionsBundle {
    TLV_RUNTIME_CLASS(ModifyUIOptions, OptionsBundle);

public:
    static ModifyUIOptions* getModifyUIOptions();

#define TLV_MODIFY_OPTION(Type, Key, defaultValue)                                                                     \
    Type get##Key() const                                                                                              \
    {                                                                                                                  \
        return m_##Key.get();                                                                                          \
    }                                                                                                                  \
    void set##Key(Type value)                                                                                          \
    {                                                                                                                  \
        m_##Key.set(value);                                                                                            \
    }
#include "ModifyUIOptions.def"

    PatternAlignPreferenceType::Enum getAlignPatternPreference() const;
    void setAlignPatternPreference(PatternAlignPreferenceType::Enum value);

    /// These distances are remembered once for metric documents and once for imperial ones.
    double getOffset_Offset(const ADocument* doc) const;
    void setOffset_Offset(double value, const ADocument* doc);
    double getSplit_JointGap(const ADocument* doc) const;
    void setSplit_JointGap(double value, const ADocument* doc);

    /// For an option bar that binds a control to the option itself.
    bool* getOffset_Copy_FW()
    {
        return m_Offset_Copy.address();
    }
    bool* getOffset_GraphicsMode_FW()
    {
        return m_Offset_GraphicsMode.address();
    }

protected:
    GUIDvalue getBundleType_() const override;
    void readProfileData_() override;

private:
    friend class ReceiverForJournalModifyOptions;

#define TLV_MODIFY_OPTION(Type, Key, defaultValue) ModifyOption<Type> m_##Key{#Key, defaultValue};
#include "ModifyUIOptions.def"
};

} // namespace tlv
