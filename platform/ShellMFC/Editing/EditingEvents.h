#pragma once

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

class ADocument;
class DBView;

/// Another view window now takes input. The document and view are null once the last window has closed; the previous
/// ones are null when there were none.
class ViewActivatedEventArgs : public EventArgs {
    TLV_EVENT_CLASS(ViewActivatedEventArgs, EventArgs);

public:
    ViewActivatedEventArgs(ADocument* document, DBView* view, ADocument* previousDocument, DBView* previousView)
        : document(document), view(view), previousDocument(previousDocument), previousView(previousView)
    {
    }

    ADocument* getDocument() const { return document; }

    ADocument* document;
    DBView* view;
    ADocument* previousDocument;
    DBView* previousView;
};

/// A tool has started or ended.
class ActiveCommandChanged : public EventArgs {
    TLV_EVENT_CLASS(ActiveCommandChanged, EventArgs);

public:
    /// Stands for the command while only the idle editor runs.
    static constexpr CoreId none{0};

    ActiveCommandChanged(ADocument* document, CoreId command) : document(document), command(command) {}

    ADocument* getDocument() const { return document; }

    ADocument* document;
    /// The view editor's command while one runs, else the document editor's.
    CoreId command;
};

/// A command was taken: by a running editor, or by its handler, which found it enabled. Raised for commands from
/// menus, keys and buttons, and for those of the controls that the user presses, so that a count of these is a count
/// of what ran.
class CommandTaken : public EventArgs {
    TLV_EVENT_CLASS(CommandTaken, EventArgs);

public:
    explicit CommandTaken(CoreId command) : command(command) {}

    CoreId command;
};

} // namespace tlv
