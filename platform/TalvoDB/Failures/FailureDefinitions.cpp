/*
 * Gathers the failure definitions of deletion, regeneration, groups and pasting, plus a few known
 * only by text, into one list that can be dumped. The single registry fills the list in its
 * constructor, and the dump then walks it in that order, turning each severity into a word and
 * each text resource into its string.
 */
#include "FailureDefinitions.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Paste/CopyPasteFailures.h"

namespace tlv {
namespace {

/// The failures that other parts of the program post, known here by their text and severity.
constexpr FailureDefinitionId otherDefinitions[] = {
    {"Failure_ElementOwnedByOther", FailureSeverity::Error},
    {"Failure_WorksetOwnedByOther", FailureSeverity::Error},
    {"Param_ValueRefused", FailureSeverity::Error},
    {"Failure_CannotDuplicateType", FailureSeverity::Error},
    {"Failure_PressShowToSee", FailureSeverity::Warning},
    {"String_Talvo_OptionValueOutOfRange", FailureSeverity::Error},
};

const char* severityName(FailureSeverity severity)
{
    switch (severity) {
    case FailureSeverity::None:
        return "None";
    case FailureSeverity::Warning:
        return "Warning";
    case FailureSeverity::Error:
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enum, so the function never answers null.
        break;
    }
    return "Error";
}

} // namespace

FailureDefinitionRegistry& FailureDefinitionRegistry::instance()
{
    // Built on the first call and shared from then on.
    static FailureDefinitionRegistry registry;
    return registry;
}

FailureDefinitionRegistry::FailureDefinitionRegistry()
{
    // A definition gets into the list by being named here, so a new one must be added by hand to
    // show in the dump.
    m_definitions = {RegenerationFailures::CannotRegenerate,
                     EditingFailures::DeleteElementsWarn,
                     EditingFailures::DeleteElementsError,
                     EditingFailures::DeletedRequestedWarn,
                     EditingFailures::PinnedObjectNotDeleted,
                     EditingFailures::PinnedObjectSomeDeleted,
                     EditingFailures::PinnedObjectHostDeleted,
                     EditingFailures::LockedDeleted,
                     EditingFailures::LockedDeletedWarn,
                     EditingFailures::ElementsUnlocked,
                     EditingFailures::StartingViewDeleted,
                     EditingFailures::CannotDeleteSubelement,
                     GroupFailures::MembersExcludedWarn,
                     GroupFailures::MembersExcluded,
                     CopyPasteFailures::CannotCopyFromProjectAndLink,
                     CopyPasteFailures::CannotCopyIncompleteElementWarn,
                     CopyPasteFailures::CannotCopyElements,
                     CopyPasteFailures::CannotPasteElements};
    // Appended after the 18 above, these six bring the list to 24.
    m_definitions.insert(m_definitions.end(), std::begin(otherDefinitions), std::end(otherDefinitions));
}

void FailureDefinitionRegistry::dumpAllFailureDefinitions_(ADumpContext& output) const
{
    // The cast matches the size to `%d`, which expects an int.
    output.printf("Failure definitions: %d\n", static_cast<int>(m_definitions.size()));
    // One line per definition, with tabs between resource name, severity and loaded text.
    for (const FailureDefinitionId& definition : m_definitions)
        output.printf("%s\t%s\t%s\n", AString(definition.textResource), severityName(definition.severity),
                      AString::loadString(ResourceId(definition.textResource)));
    output.Flush();
}

} // namespace tlv
