#pragma once

#include "Bedrock/Objects/HelperFamily.h"
#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

class GMultiStyleOverrider;
class PickFilter;

/// The user's side of an edit mode: its toolbar and bars, what may be picked in it and how the model is drawn.
class EditModeMgrUI : public HelperFamily<EditModeMgrUI, EditModeMgr> {
public:
    static constexpr const char* familyName = "EditModeMgrUI";
    using HelperFamily::HelperFamily;

    EditModeMgr* getEditModeMgr() { return subject(); }
    const EditModeMgr* getEditModeMgr() const { return subject(); }

    void onStartEditing(ADocument* document, int restartAction);
    void onEndOrCancelEditing(ADocument* document, ElementId edited, EndOrCancelEditMode mode);
    void onActivateDoc(ADocument* document, const ADocument* previous);
    void onDeactivateDoc(ADocument* document, const ADocument* next) { onDeactivateDoc_(document, next); }

    void updateToolbarAndMenu(const ADocument* document);
    void refreshUI(const ADocument* document);
    /// Zero for a mode without a toolbar.
    CoreId getToolbarId(const ADocument* document) const;
    void reconcileDBars(ADocument* document);
    /// The same for every mode that runs in the document.
    static void reconcileAllDBars(ADocument* document);

    /// Null when the mode leaves picking as it is. The filter outlives the helper.
    const PickFilter* getPickFilter() const { return getPickFilter_(); }
    /// That of the mode that runs in the document, if any.
    static const PickFilter* getActivePickFilter(const ADocument* document);

    void initGStyleOverrider(const ADocument* document, GMultiStyleOverrider* overrider) const;
    /// These two bracket a redraw, in which `faintWhileEditing` is asked of many elements.
    void setFaintElemCache() const { setFaintElemCache_(); }
    void clearFaintElemCache() const { clearFaintElemCache_(); }
    bool faintWhileEditing(const Element* element) const { return faintWhileEditing_(element); }

protected:
    ADocument* getADocument() const;

    virtual void onStartEditing_(ADocument* document, int restartAction);
    virtual void onEndOrCancelEditing_(ADocument* document, ElementId edited, EndOrCancelEditMode mode);
    virtual void onActivateDoc_(ADocument* document, const ADocument* previous);
    virtual void updateToolbarAndMenu_(const ADocument*) {}
    virtual void refreshUI_(const ADocument*) {}
    virtual void onDeactivateDoc_(ADocument*, const ADocument* /*next*/) {}
    virtual CoreId getToolbarId_(const ADocument*) const { return CoreId(0); }
    virtual void reconcileDBars_(ADocument*) {}
    virtual const PickFilter* getPickFilter_() const { return nullptr; }
    virtual void initGStyleOverrider_(const ADocument*, GMultiStyleOverrider*) const {}
    virtual void setFaintElemCache_() const {}
    virtual void clearFaintElemCache_() const {}
    /// What the mode says of the element. The painter asks the mode for its members instead, where it can.
    virtual bool faintWhileEditing_(const Element* element) const;
};

} // namespace tlv
