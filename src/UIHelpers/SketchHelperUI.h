#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "ShapeKit/XYZ.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

class DBView;
class GMultiStyleOverrider;

/// Points that the lines of a sketch snap to, beside the usual ones.
struct SketchHelperCustomSnaps {
    Arr<XYZ> points;
};

/// How the sketch of an element is edited: the command that starts it, and what is offered meanwhile.
class SketchHelperUI : public ElementHelperFamily<SketchHelperUI> {
public:
    static constexpr const char* familyName = "SketchHelperUI";
    using ElementHelperFamily::ElementHelperFamily;

    /// These two answer `Cmd::None` when there is no such command.
    CoreId getEditSketchCommand() const { return getEditSketchCommand_(); }
    CoreId getPostFinishSketchCommand(bool isNew, ElementId sketch) const
    {
        return getPostFinishSketchCommand_(isNew, sketch);
    }

    bool enablePickWallsInRibbonGallery() const { return enablePickWallsInRibbonGallery_(); }
    bool enablePickSupportsInRibbonGallery() const { return enablePickSupportsInRibbonGallery_(); }
    bool enablePickRoofsInRibbonGallery() const { return enablePickRoofsInRibbonGallery_(); }
    CoreId getToolbarId() const { return getToolbarId_(); }
    bool hasSketchDialogBars() const { return hasSketchDialogBars_(); }
    Owner<SketchHelperCustomSnaps> getCustomSnaps(const DBView* view) const;
    void initGStyleOverrider(const ADocument* document, GMultiStyleOverrider* overrider) const;

protected:
    virtual CoreId getEditSketchCommand_() const;
    virtual bool enablePickWallsInRibbonGallery_() const { return false; }
    virtual bool enablePickSupportsInRibbonGallery_() const { return false; }
    virtual bool enablePickRoofsInRibbonGallery_() const { return false; }
    virtual CoreId getPostFinishSketchCommand_(bool isNew, ElementId sketch) const;
    virtual CoreId getToolbarId_() const;
    virtual bool hasSketchDialogBars_() const { return false; }
    virtual Owner<SketchHelperCustomSnaps> getCustomSnaps_(const DBView*) const { return {}; }
    virtual void initGStyleOverrider_(const ADocument*, GMultiStyleOverrider*) const {}
};

} // namespace tlv
