#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"

namespace tlv {

class ADocument;
class Editor;
class ModScope;

/// Rebuilds the temporary elements of a selection, for commands and editors that have changed what is selected.
/// Each answers `Failure` when there is no scope.
class ModScopeTempElemUpdate {
public:
    static Err forceUpdateTempElements(ADocument* document, ElementId view, const GView* gView,
                                       RestrictTempElemCreation restriction = RestrictTempElemCreation::Default);
    static Err forceUpdateTempElements(ModScope* scope, ElementId view, const GView* gView,
                                       RestrictTempElemCreation restriction = RestrictTempElemCreation::Default);
    static Err updateTempElementsForEditor(ADocument* document, Editor* editor,
                                           RestrictTempElemCreation restriction = RestrictTempElemCreation::Default);
};

/// While it lives, a change of the selection rebuilds no temporary elements; an explicit request still does.
/// The scope may be null, and may go first.
class [[nodiscard]] SuppressUpdateTempElements : NonCopyable {
public:
    explicit SuppressUpdateTempElements(ModScope* scope);
    ~SuppressUpdateTempElements();

private:
    ProxyLink<ModScope> m_scope;
    bool m_wasSuppressed = false;
};

/// While it lives, rebuilds do no expensive work (`high`) or all of it. The document may be null, and may go first.
class [[nodiscard]] RestrictExpensiveUpdatesScope : NonCopyable {
public:
    RestrictExpensiveUpdatesScope(ADocument* document, bool high);
    ~RestrictExpensiveUpdatesScope();

private:
    ProxyLink<ModScope> m_scope;
};

} // namespace tlv
