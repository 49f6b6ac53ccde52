#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Objects/ProxyLink.h"

class QObject;
class QWidget;

namespace tlv {

class ADocument;
class Canvas;
class Selection;

/// A view drawn in a plate of a dialog or palette, on a canvas of its own that no view window holds. It follows the
/// model as the windows do, takes no input, and fills its plate as that is resized.
class MFCDlgView : NonCopyable {
public:
    MFCDlgView();
    ~MFCDlgView();

    /// Shows the view in the child of `parent` whose control id is `plateId`, in place of what was shown. False, with
    /// nothing shown, when the document has no such view or `parent` no such plate.
    bool create(ADocument* document, ElementId viewId, QWidget* parent, int plateId);
    /// Closes the canvas; the plate stays.
    void destroy();

    /// Invalid while nothing is shown.
    ElementId getDBViewId() const;
    /// Null while nothing is shown.
    Canvas* canvas() const { return m_canvas.get(); }

    /// What is drawn as the user's attention is drawn to it; empty or null for nothing.
    void setAlarmHiliting(Owner<Selection> picks);

    void zoomFit();
    void zoomInX2();
    void zoomOutX2();
    /// Fits the canvas to the plate again.
    void resizeView(int plateId);

private:
    QWidget* findPlate(int plateId) const;

    ProxyLink<ADocument> m_document;
    QWidget* m_parent = nullptr;
    Owner<Canvas> m_canvas;
    Owner<QObject> m_resizeFollower;
    Connection m_viewsOutdated;
};

} // namespace tlv
