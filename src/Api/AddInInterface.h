#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
class AddInContext;
class UIView;

/// The version of the interface between the program and its add-ins. An add-in's manifest names the version that it
/// was built for, and only an add-in built for this one is loaded.
inline constexpr int addInInterfaceVersion = 1;

/// Declares one of the functions that the library of an add-in exports with C linkage:
///
///     TALVO_ADDIN_ENTRY void talvoAddInStart(tlv::AddInContext* context);  // may throw to refuse to start
///     TALVO_ADDIN_ENTRY void talvoAddInStop();                             // takes back all it set up
#define TALVO_ADDIN_ENTRY extern "C" __attribute__((visibility("default")))

namespace AddInEntryPoint {
inline constexpr const char* start = "talvoAddInStart";
inline constexpr const char* stop = "talvoAddInStop";
using Start = void(AddInContext*);
using Stop = void();
} // namespace AddInEntryPoint

/// What the program offers an add-in from its start-up to its shut-down.
///
/// The add-in observes the command events (`CanExecuteEventArgs`, `BeforeExecutedEventArgs`, `ExecutedEventArgs`)
/// for the ids that it was given, and does the work of its commands in the observer of `ExecutedEventArgs`.
class AddInContext {
public:
    /// The id and the name of the manifest.
    virtual GUIDvalue getAddInId() const = 0;
    virtual AString getAddInName() const = 0;

    /// A command of the add-in, named `<add-in>.<name>` in journals, and shown in the Add-Ins menu with its caption,
    /// which also names its undo step. The name is made of letters, digits and underscores, and is the add-in's
    /// only command of that name. Throws `ArgumentException` for a bad name or caption, and
    /// `InvalidOperationException` when the ids for add-ins' commands are used up.
    virtual CoreId registerCommand(const AString& name, const AString& caption) = 0;

    /// A server of graphics whose results documents remember; a document that needs a server that no add-in
    /// registered in a run tells the user so when it opens. Throws `ArgumentException` for an invalid id or an
    /// empty name.
    virtual void registerGraphicsServer(const GUIDvalue& serverId, const AString& name) = 0;

    virtual ADocument* getActiveDocument() const = 0;
    /// The window that takes input; null while none is open.
    virtual Owner<UIView> getActiveUIView() const = 0;
    /// The open windows of a document, the active one last.
    virtual OwnerArr<UIView> getUIViews(const ADocument* document) const = 0;

protected:
    ~AddInContext() = default;
};

} // namespace tlv
