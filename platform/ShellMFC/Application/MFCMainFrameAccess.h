#pragma once

#include "Bedrock/Core/NonCopyable.h"

class QMainWindow;
class QWidget;

namespace tlv {

class ADumpContext;
class AString;
class CanvasInterface;

/// The host's main window, as the layers below it see it. The object being built becomes the main window.
class MFCMainFrameAccess : NonCopyable {
public:
    virtual QMainWindow& mainWindow() = 0;
    virtual QWidget& optionBarStrip() = 0;

    virtual void setStatusPrompt(const AString& prompt) = 0;
    /// Has titles, toolbars and their enabling brought up to date at idle.
    virtual void refreshUI() = 0;

    /// Gives a view window a place. `page` holds its canvas and stays the window's own.
    virtual void addViewWindow(CanvasInterface& window, QWidget& page) = 0;
    virtual void removeViewWindow(CanvasInterface& window) = 0;
    /// Brings the window to the front and marks it as the active one.
    virtual void showViewWindow(CanvasInterface& window) = 0;

    /// Writes each dock and bar of the main window: its title, where it is docked, whether it shows, and its place.
    void dumpDockLayout(ADumpContext& output);

protected:
    MFCMainFrameAccess();
    ~MFCMainFrameAccess();
};

/// Null while there is no main window.
MFCMainFrameAccess* talvoGetMainFrmAccess();

} // namespace tlv
