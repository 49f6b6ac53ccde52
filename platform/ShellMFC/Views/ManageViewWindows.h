#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/Signal.h"

namespace tlv {

class ADocument;
class CanvasInterface;
class DBView;
class ViewWindow;

/// Owns the view windows: at most one for each view. A window closes by itself when its view is deleted or its
/// document closed, and comes back when the deletion is not committed.
class ManageViewWindows : NonCopyable {
public:
    static ManageViewWindows& instance();

    /// Activates the view's window, which is opened if need be.
    CanvasInterface* openView(DBView& view);
    /// Opens and activates the window of the view, and builds what it shows before it returns, so that even a run
    /// that paints nothing has made the graphics of every element in it. Null when the document has no such view.
    CanvasInterface* gotoDBView(ADocument& document, ElementId view);
    /// The same as an action of the user, and so journaled.
    void openViewForUser(DBView& view);
    /// What a newly opened document shows: a plan and a 3D view, and in front the view that it was saved in.
    void openInitialViews(ADocument& document);

    /// The document stays open, even without a window.
    void closeView(const ADocument* document, ElementId view);
    void closeViews(const ADocument* document);

    CanvasInterface* find(const ADocument* document, ElementId view) const;
    /// The windows of a document, or of all for null, the most recently active last.
    Arr<CanvasInterface*> windows(const ADocument* document = nullptr) const;
    bool isThisLastOpenView(const ADocument* document, ElementId view) const;

    /// Journals those sizes and cameras of the windows that have changed since they were last journaled.
    void recordViewStates();
    /// Journals the cameras that have moved in a way that a replay does not repeat by itself, such as by a command of
    /// the wheel's menu between the press and the release of a button.
    void recordUnreplayedMoves();

private:
    struct ClosedWindow;

    ManageViewWindows();
    ~ManageViewWindows();

    void activate(ViewWindow* window);
    void close(ViewWindow& window);
    ViewWindow* findWindow(const ADocument* document, ElementId view) const;
    /// The most recently active window other than `window`, of `document` unless that is null.
    ViewWindow* latestOtherThan(const ViewWindow& window, const ADocument* document) const;
    void closeWindowsOfDeletedViews(const ADocument* document);
    void reopenWindowsOfRestoredViews();

    OwnerArr<ViewWindow> m_windows;
    /// Those that went with a deletion which may yet be rolled back.
    Arr<ClosedWindow> m_closedByDeletion;
    /// Closing a window activates another, which may close windows in turn: each is closed once, by whoever began.
    Arr<const ViewWindow*> m_closing;
    Arr<Connection> m_connections;
};

} // namespace tlv
