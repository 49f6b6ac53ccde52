#include "DiagnosticAntecedentSetter.h"

#include <utility>

namespace tlv {
namespace {

thread_local const DiagnosticAntecedentSetter* innermostAntecedent = nullptr;

} // namespace

DiagnosticAntecedentSetter::DiagnosticAntecedentSetter(AString activity)
    : m_activity(std::move(activity)), m_outer(std::exchange(innermostAntecedent, this))
{
}

DiagnosticAntecedentSetter::~DiagnosticAntecedentSetter()
{
    innermostAntecedent = m_outer;
}

Arr<AString> DiagnosticAntecedentSetter::antecedents()
{
    Arr<AString> activities;
    for (const auto* scope = innermostAntecedent; scope; scope = scope->m_outer)
        activities.insert(activities.begin(), scope->m_activity);
    return activities;
}

} // namespace tlv
