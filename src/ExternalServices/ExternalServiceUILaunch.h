#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

class ADocument;
class IFCExternalServiceUIData;
class RevisionsOnSheetUIServiceData;
class TalvoApplication;
class ViewSheetSetData;

// The dialogs that add-ins supply. Each launch executes the service with the data; what the dialog decides comes
// back in the data, which the caller owns. Before the application has started, or without a server, nothing shows.

class IFCEntityTreeUI : public ReferenceableClass {
public:
    /// Throws `ArgumentNullException` for null data.
    static void launchDialog(IFCExternalServiceUIData* data);
    static void launchDialog_(IFCExternalServiceUIData* data);

protected:
    static void _ASuperCheck() {}
};

class MacroManagerUI : public ReferenceableClass {
public:
    /// Throws `ArgumentNullException` for a null application.
    static void launchMacroManagerDialog(TalvoApplication* application);
    static void launchMacroManagerDialog_(TalvoApplication* application);
    /// Whether a server would show the dialog now.
    static bool hasServer();

protected:
    static void _ASuperCheck() {}
};

class RevisionsOnSheetUI : public ReferenceableClass {
public:
    /// Throws `ArgumentNullException` for null data.
    static void launchDialog(RevisionsOnSheetUIServiceData* data);
    static void launchDialog_(RevisionsOnSheetUIServiceData* data);

protected:
    static void _ASuperCheck() {}
};

/// The dialog of a document's view/sheet sets, which the developer switch "OldViewSheetSetUI" takes from the
/// desktop instead of the add-in.
class ViewSheetSetUI : public ReferenceableClass {
public:
    /// Starts with the set `defaultSetId` current. Throws `ArgumentNullException` for a null document or window.
    static void launchDialog(ADocument* document, const ElementId& defaultSetId, void* parentHwnd);
    /// On a dialog state that the caller keeps. Throws `ArgumentNullException` for null data or window.
    static void launchDialog(ViewSheetSetData* data, const ElementId& defaultSetId, void* parentHwnd);
    static void launchDialog_(ADocument* document, const ElementId& defaultSetId, void* parentHwnd);
    static void launchDialog_(ViewSheetSetData* data, const ElementId& defaultSetId, void* parentHwnd);

protected:
    static void _ASuperCheck() {}
};

} // namespace tlv
