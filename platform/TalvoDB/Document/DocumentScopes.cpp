/*
 * Scopes that set a flag or pointer when they start and put the earlier value back when they end,
 * so nested ones must end in the reverse order of their start.
 */
#include "DocumentScopes.h"

#include "ADocument.h"
#include "Bedrock/Api/Exceptions.h"

#include <utility>

namespace tlv {
namespace {

const ElementEvaluator* rootEvaluator = nullptr;
bool commandIsExecuting = false;

} // namespace

ForbidDocumentChangeSetter::ForbidDocumentChangeSetter(ADocument* document, const char* reason) : m_document(document)
{
    if (document)
        m_previous = std::exchange(document->m_changesForbiddenBy, reason);
}

ForbidDocumentChangeSetter::~ForbidDocumentChangeSetter()
{
    // A null link, as for a scope made without a document, leaves nothing to restore.
    if (ADocument* document = m_document.get())
        document->m_changesForbiddenBy = m_previous;
}

void ForbidDocumentChangeSetter::check(const ADocument& document)
{
    if (const char* reason = document.m_changesForbiddenBy)
        throw InvalidOperationException(FunctionId(),
                                        AString::format("The document cannot be changed now: %s.", reason));
}

UnrecordedChangeScope::UnrecordedChangeScope(ADocument& document) : m_unrecorded(document.m_changesUnrecorded, true) {}

ElementEvaluator::~ElementEvaluator()
{
    if (m_isRoot)
        rootEvaluator = m_outerRoot;
}

void ElementEvaluator::setAsRoot()
{
    // A second call changes nothing; otherwise the evaluator could record itself as its own outer
    // root and stay registered after its end.
    if (!std::exchange(m_isRoot, true))
        m_outerRoot = std::exchange(rootEvaluator, this);
}

bool ElementEvaluator::mayWrite()
{
    // Without a root writing is allowed; otherwise the innermost root alone decides.
    return !rootEvaluator || rootEvaluator->m_writes;
}

TAUtils::BlockExecuteScope::BlockExecuteScope() : m_active(commandIsExecuting, true) {}

bool TAUtils::BlockExecuteScope::isActive()
{
    return commandIsExecuting;
}

} // namespace tlv
