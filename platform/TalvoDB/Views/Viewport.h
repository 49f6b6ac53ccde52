#pragma once

#include "DrawKernel/View/Camera.h"
#include "ShapeKit/Outline.h"
#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

class DBViewSheet;
class GViewportLabel;

/// A type of viewport.
class ViewportAttributes : public ElementType {
    TLV_RUNTIME_CLASS(ViewportAttributes, ElementType);

public:
    explicit ViewportAttributes(const AString& familyName = {}, const AString& name = {}, bool showLabel = true);

    bool getShowLabel_() const { return m_showLabel; }
    /// The family that says what the title of a viewport of this type shows. A type of viewport is its own: its
    /// title shows the name of the view.
    ElementId getFamilyTagId_() const { return getId(); }
    void setShowLabel(bool show) { modify(m_showLabel, show); }

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    bool m_showLabel;
};

/// The point of a viewport that a saved view position holds: the view's origin, the middle of its box, or a corner.
enum class ViewportAnchor : int { ViewOrigin = 0, Center, TopLeft, TopRight, BottomRight, BottomLeft };

/// Shows a view on a sheet, at the view's scale and with its saved camera. It is deleted with either of them.
class Viewport : public Element {
    TLV_RUNTIME_CLASS(Viewport, Element);

public:
    /// The tag of the title's graphics, beyond the tags within the picture.
    static constexpr int labelTag = 1 << 20;
    /// Names, in a pick, the right end of the line under the title.
    static constexpr int labelLineEndTag = 11;
    /// The tag of the title's text that shows the view's name.
    static constexpr int labelNameTag = labelTag + 1;

    /// A viewport that shows the view, if there is one.
    static ElementId getSheetViewportId(const DBView& view);

    Viewport();
    /// The base viewport of a view's drawing: it shows all of the view and stands on no sheet.
    explicit Viewport(ElementId view);
    /// Puts the middle of what `view` shows at `center`, with the title below it.
    Viewport(ElementId type, const DBViewSheet& sheet, const DBView& view, const XYZ& center);

    ElementId getDBViewId() const { return m_viewId; }
    const DBView* getDBView_() const;

    /// Where on the sheet the model's origin lies.
    const XYZ& getOffset_() const { return m_offset; }
    /// The sheet that the viewport is on, or an invalid id.
    ElementId getSheetIdForViewportOnSheet() const;

    ViewportAnchor getAnchor() const { return m_anchor; }
    void setAnchor(ViewportAnchor anchor) { modify(m_anchor, anchor); }
    /// Where the anchor stands on the sheet.
    XYZ getAnchorPoint() const;

    /// From the model to the sheet.
    Trf getViewToSheetTrf() const;
    /// The camera that shows the view as it is now where the viewport stands, to a window that `sheetCamera` shows the
    /// sheet to: a point of the model lies at the same pixel as its picture on the sheet. The camera's own crop is
    /// kept in one piece. A move of the view's camera that is not yet saved slides the model within the crop, which
    /// stays where it is on the sheet.
    Camera getCameraOnSheet(const Camera& sheetCamera) const;
    /// Keeps the crop where it stood on the sheet while the view's saved camera moved away from `before`.
    void keepCropInPlace(const Camera& before);

    /// The box on the sheet around the picture, without the title.
    Outline getBoxOutline() const;

    /// The left end of the line under the title, relative to the offset, and its length.
    const XYZ& getLabelOrigin_() const { return m_labelOrigin; }
    void setLabelOrigin(const XYZ& origin) { modify(m_labelOrigin, origin); }
    double getLabelLineLength() const;

    const AString& getDetailNumber() const { return m_detailNumber; }
    void setDetailNumber(const AString& number) { modify(m_detailNumber, number); }

    std::shared_ptr<const GRep> createGraphics(const DBView& sheet) const override;
    std::optional<XYZ> getLocation() const override { return m_offset; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

    /// The title's graphics, as the viewport draws them; null without a view.
    Owner<GViewportLabel> createViewportLabel() const;

private:
    /// What the box and the title are drawn from. While it stays the same, so do their graphics, and a painter that
    /// compares the viewport's graphics sees that only the picture changed.
    struct Decoration {
        Outline box;
        XYZ labelAt;
        AString detailNumber;
        AString viewName;
        int scale = 0;
        bool showsLabel = false;

        bool operator==(const Decoration&) const = default;
    };

    ElementId m_viewId;
    XYZ m_offset;
    XYZ m_labelOrigin;
    AString m_detailNumber;
    ViewportAnchor m_anchor = ViewportAnchor::ViewOrigin;
    mutable std::optional<Decoration> m_decoration;
    mutable std::shared_ptr<const GNode> m_frame, m_label;
};

/// A viewport that only keeps a place on its sheet.
inline constexpr Fact<bool> viewportIsPlaceholder{"viewportIsPlaceholder"};

} // namespace tlv
