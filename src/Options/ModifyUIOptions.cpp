/*
 * The rows of ModifyUIOptions.def are expanded here twice: once to read each option from the
 * profile, and once to tie each option to a journal directive. A static receiver drops directives
 * when recording starts and applies their values through ModifyOption::set when they are played.
 * The remaining accessors wrap single options, either converting to an enum or choosing between a
 * metric and an imperial option by the document's display units.
 */
#include "ModifyUIOptions.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

/// Starts each journal with the options that differ from their defaults, and puts them back when it is played.
class ReceiverForJournalModifyOptions {
public:
    ReceiverForJournalModifyOptions()
    {
// Every row becomes one addDirective call, so a new row is journaled without a change here. The
// key text doubles as the directive's name.
#define TLV_MODIFY_OPTION(Type, Key, defaultValue) addDirective(#Key, &ModifyUIOptions::m_##Key);
#include "ModifyUIOptions.def"
    }

private:
    // The option is passed as a pointer to member because the receiver is built during static
    // initialization. The bundle is looked up later, when a directive or a broadcast arrives.
    template <class Value>
    void addDirective(const char* key, ModifyOption<Value> ModifyUIOptions::*option)
    {
        const auto directive = std::make_shared<JournalDirective<Value>>(key, "2.167", [option](Value value) {
            if (ModifyUIOptions* options = ModifyUIOptions::getModifyUIOptions())
                (options->*option).set(value);
        });
        // The lambda copies the shared pointer, so the directive lives as long as the observer
        // that drops it.
        m_directives.push_back(observe<const BroadcastJournalStatus>([=](const BroadcastJournalStatus& broadcast) {
            const ModifyUIOptions* options = ModifyUIOptions::getModifyUIOptions();
            // Options at their default are left out, so a journal in which one option was changed
            // begins with that single directive.
            if (broadcast.status() == JournalStatus::RecordingStarted && options && !(options->*option).isDefault())
                directive->drop((options->*option).get());
        }));
    }

    Arr<Connection> m_directives;
};

namespace {

constexpr GUIDvalue modifyUIOptionsType("07E79AC7-C0FE-533D-B565-AA58CEDBC779");

const RegisterOptionsBundle modifyBundle([]() -> Owner<OptionsBundle> { return std::make_unique<ModifyUIOptions>(); });
const ReceiverForJournalModifyOptions modifyOptionsReceiver;

bool showsMetricUnits(const ADocument& document)
{
    return document.getDisplayUnitSystem() == UnitSystem::Metric;
}

} // namespace

ModifyUIOptions* ModifyUIOptions::getModifyUIOptions()
{
    return kindCast<ModifyUIOptions>(getOptions()->getOptionsBundle(modifyUIOptionsType));
}

GUIDvalue ModifyUIOptions::getBundleType_() const
{
    return modifyUIOptionsType;
}

void ModifyUIOptions::readProfileData_()
{
// Each option falls back to the default given in its own row.
#define TLV_MODIFY_OPTION(Type, Key, defaultValue) m_##Key.readProfile();
#include "ModifyUIOptions.def"
}

PatternAlignPreferenceType::Enum ModifyUIOptions::getAlignPatternPreference() const
{
    return static_cast<PatternAlignPreferenceType::Enum>(getAlign_PatternPreference());
}

void ModifyUIOptions::setAlignPatternPreference(PatternAlignPreferenceType::Enum value)
{
    // The value is stored as a plain integer, so the check has to come before the setter.
    PublicEntry().isEnumerator(value, "value");
    setAlign_PatternPreference(value);
}

double ModifyUIOptions::getOffset_Offset(const ADocument* doc) const
{
    PublicEntry().notNull(doc, "doc");
    // Any unit system other than metric uses the imperial option. The setter chooses by the same
    // test, so a value is read back from where it was written.
    return (showsMetricUnits(*doc) ? m_Offset_Offset_Metric : m_Offset_Offset_Imperial).get();
}

void ModifyUIOptions::setOffset_Offset(double value, const ADocument* doc)
{
    PublicEntry().notNull(doc, "doc");
    (showsMetricUnits(*doc) ? m_Offset_Offset_Metric : m_Offset_Offset_Imperial).set(value);
}

double ModifyUIOptions::getSplit_JointGap(const ADocument* doc) const
{
    PublicEntry().notNull(doc, "doc");
    // The joint gap is split between two options in the same way as the offset.
    return (showsMetricUnits(*doc) ? m_Split_JointGap_Metric : m_Split_JointGap_Imperial).get();
}

void ModifyUIOptions::setSplit_JointGap(double value, const ADocument* doc)
{
    PublicEntry().notNull(doc, "doc");
    (showsMetricUnits(*doc) ? m_Split_JointGap_Metric : m_Split_JointGap_Imperial).set(value);
}

} // namespace tlv
