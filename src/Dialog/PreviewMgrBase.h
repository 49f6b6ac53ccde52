#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

class QWidget;

namespace tlv {

class ADocument;
class DBView;
class MFCDlgView;

/// The live view that a dialog or palette shows of the model, in a plate of its own window: the dialog sets the host
/// window and the plate, asks for a view, and then highlights, hides or isolates elements in it and zooms it.
class PreviewMgrBase {
public:
    explicit PreviewMgrBase(ADocument* document);
    virtual ~PreviewMgrBase();
    PreviewMgrBase(const PreviewMgrBase&) = delete;
    PreviewMgrBase& operator=(const PreviewMgrBase&) = delete;

    ADocument* getADoc() const { return m_document; }
    const Owner<MFCDlgView>& getActiveMFCDlgView() const { return m_activeView; }
    Owner<MFCDlgView>& getActiveMFCDlgViewForWrite() { return m_activeView; }
    QWidget* getDlgParent() const { return m_dlgParent; }
    void setDlgParent(QWidget* parent) { m_dlgParent = parent; }
    int getPlateId() const { return m_plateId; }
    void setPlateId(int plateId) { m_plateId = plateId; }

    /// Shows the view in the plate in place of the one shown. Nothing for an invalid id.
    virtual void createMFCDlgViewForView(ElementId viewId);
    /// Closes the view's canvas; the manager stays.
    virtual void destroyPreview();
    /// Draws attention to exactly these elements; none clears it.
    virtual void doHilight(const Arr<ElementId>& ids);
    /// Shows only these, for the time being; nothing for none.
    virtual void doIsolate(const Arr<ElementId>& ids);
    /// Hides these for the time being.
    virtual void doHide(Arr<ElementId>& ids);

    void zoomFit();
    void zoomInX2();
    void zoomOutX2();
    void resizeView();

    /// Marks a view as shown by a dialog, or not. Nothing for an element that is no view.
    static void setIsPreview(ADocument* document, ElementId viewId, bool preview);

private:
    DBView* previewedView() const;

    ADocument* m_document;
    Owner<MFCDlgView> m_activeView;
    QWidget* m_dlgParent = nullptr;
    int m_plateId = 0;
};

} // namespace tlv
