/*
 * Counts the open scopes and keeps one flag for a refresh that was asked for meanwhile. The last
 * scope to close clears the flag and has the active document's toolbar refreshed once, at once or
 * by request depending on a debug mode.
 */
#include "ContextualUIRefreshScope.h"

#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

#include <utility>

namespace tlv {
namespace {

int openRefreshScopes = 0;
bool refreshDeferred = false;

} // namespace

DebugModes::DebugMode DebugModes::ContextualUISyncUpdate{"ContextualUISyncUpdate", Category::Behaviour,
                                                         "updates the option bars and the contextual toolbar at once"};

ContextualUIRefreshScope::ContextualUIRefreshScope(bool refreshInAnyCase)
{
    ++openRefreshScopes;
    refreshDeferred |= refreshInAnyCase;
}

ContextualUIRefreshScope::~ContextualUIRefreshScope()
{
    // An inner scope returns before the exchange, so the flag survives: with two open, the first
    // end leaves a count of 1.
    if (--openRefreshScopes > 0 || !std::exchange(refreshDeferred, false))
        return;
    ModScopeProjectionDB* projection = ModScopeProjectionDB::getInstance();
    ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!projection || !document)
        return;
    if (DebugModes::ContextualUISyncUpdate.isSet())
        projection->updateCTRibbon(document);
    else
        projection->requestUpdate(document);
}

bool ContextualUIRefreshScope::deferRefresh()
{
    refreshDeferred |= openRefreshScopes > 0;
    return openRefreshScopes > 0;
}

} // namespace tlv
