/*
 * Regenerates pending elements, and those that affectedBy finds from them, in passes until nothing
 * new is pending. During a pass the ids sit in m_stillToRun and leave it as they are done, while
 * changes made meanwhile gather in m_pending for the next pass. Restriction contexts add to a
 * count in the repository, so several can be active at once.
 */
#include "Regeneration.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

/// One pass is enough unless elements change others than their followers; more than this many is a cycle.
constexpr int maximumRegenerationPasses = 16;

} // namespace

void RegenStepRepository::add(ElementId id)
{
    // An element still to run in this pass, the one now regenerating included, is not queued
    // again; one that is already done is, and runs in the next pass.
    if (!m_stillToRun.contains(id))
        m_pending.insert(m_pending.end(), id);
}

Err RegenStepRepository::run(ADocument& document, const RegenerateOptions& options)
{
    // A call made from within an element's regenerate returns at once and leaves its ids to the
    // outer run.
    if (m_running || m_pending.empty())
        return Err::Success;
    m_running = true;
    // Runs on every way out. If the order is A, B, C and B fails, B and C become pending again and
    // A does not.
    const ScopeExit finish([this] {
        m_pending.insert(m_stillToRun.begin(), m_stillToRun.end());
        m_stillToRun = HashSet<ElementId>();
        m_running = false;
    });

    for (int pass = 0; pass < maximumRegenerationPasses; ++pass) {
        const Arr<ElementId> order = document.elements().affectedBy(Arr<ElementId>(m_pending.begin(), m_pending.end()));
        m_pending.clear();
        m_stillToRun.insert(order.begin(), order.end());
        for (ElementId id : order) {
            ProgressScope::stepInnermost();
            // An element may be gone by its turn; it then counts as done.
            Element* element = document.getElement(id);
            if (const Err result = element ? element->regenerate() : Err::Success; result != Err::Success)
                return result;
            m_stillToRun.erase(id);
        }
        if (m_pending.empty())
            return Err::Success;
    }
    dbgWarn(AString::format("The regeneration for \"%s\" does not settle.", options.caller));
    return Err::Failure;
}

RestrictRegenerationContext::RestrictRegenerationContext(RegenStepRepository* repository, const char* reason,
                                                         bool active)
    : m_repository(repository), m_reason(reason)
{
    setActive(active);
}

RestrictRegenerationContext::~RestrictRegenerationContext()
{
    setActive(false);
}

void RestrictRegenerationContext::setActive(bool active)
{
    // The count moves on a real change of m_active, so repeated calls count once and the
    // destructor takes back no more than was added.
    if (RegenStepRepository* repository = m_repository.get(); repository && active != m_active)
        repository->m_restrictions += active ? 1 : -1;
    m_active = active;
}

} // namespace tlv
