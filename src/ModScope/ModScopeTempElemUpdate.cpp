/*
 * Passes requests for a rebuild of temporary elements on to the selection scope, and holds two
 * guards that alter its rebuilding while they live. The document and editor forms end in the form
 * that takes a scope, where a null scope becomes Failure. Each guard undoes its change in its
 * destructor, so guards on one scope must end in reverse order of creation.
 */
#include "ModScopeTempElemUpdate.h"

#include "ModScope.h"
#include "ModScopeUtil.h"
#include "ShellMFC/Editing/Editor.h"

#include <utility>

namespace tlv {

Err ModScopeTempElemUpdate::forceUpdateTempElements(ADocument* document, ElementId view, const GView* gView,
                                                    RestrictTempElemCreation restriction)
{
    return forceUpdateTempElements(ModScopeUtil::getModScope(document), view, gView, restriction);
}

Err ModScopeTempElemUpdate::forceUpdateTempElements(ModScope* scope, ElementId view, const GView* gView,
                                                    RestrictTempElemCreation restriction)
{
    return scope ? scope->forceUpdateTempElements(view, gView, restriction) : Err::Failure;
}

Err ModScopeTempElemUpdate::updateTempElementsForEditor(ADocument* document, Editor* editor,
                                                        RestrictTempElemCreation restriction)
{
    return editor ? forceUpdateTempElements(document, editor->getDBViewId(), editor->getGView(), restriction)
                  : forceUpdateTempElements(document, ElementId(), nullptr, restriction);
}

SuppressUpdateTempElements::SuppressUpdateTempElements(ModScope* scope) : m_scope(scope)
{
    // Keeping the former value lets guards nest: an inner one saves true and puts true back, and
    // only the outer one restores false.
    if (scope)
        m_wasSuppressed = std::exchange(scope->m_suppressUpdate, true);
}

SuppressUpdateTempElements::~SuppressUpdateTempElements()
{
    if (m_scope)
        m_scope->m_suppressUpdate = m_wasSuppressed;
}

RestrictExpensiveUpdatesScope::RestrictExpensiveUpdatesScope(ADocument* document, bool high)
    : m_scope(document ? ModScopeUtil::getModScope(document) : nullptr)
{
    if (m_scope)
        m_scope->pushRestrictExpensiveUpdates(high);
}

RestrictExpensiveUpdatesScope::~RestrictExpensiveUpdatesScope()
{
    // Tested again because the link may have become null since construction.
    if (m_scope)
        m_scope->popRestrictExpensiveUpdates();
}

} // namespace tlv
