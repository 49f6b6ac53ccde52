// At idle each document raises the selection event that it owes, and brings its option bars up to date.

#include "ShellMFC/Application/ApplicationEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

namespace tlv {
namespace {

void serveSelections(const IdleEvent&)
{
    ModScopeProjectionDB* projection = ModScopeProjectionDB::getInstance();
    if (!projection)
        return;
    const Arr<ADocument*> documents = TalvoApplication::get().documents();
    // An observer of one selection may close another document.
    for (const ProxyLink<ADocument>& document : Arr<ProxyLink<ADocument>>(documents.begin(), documents.end())) {
        if (document)
            projection->onIdle(document.get());
    }
}

// Ahead of those who show the selection.
const Connection selectionIdleObserver = observe<const IdleEvent>(&serveSelections, ObserverId(0));

} // namespace
} // namespace tlv
