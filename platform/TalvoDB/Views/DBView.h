#pragma once

#include "DrawKernel/View/Camera.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Views/ViewType.h"

namespace tlv {

/// A way of looking at the model that is stored with it: a plan, a 3D view, a sheet.
class DBView : public Element {
    TLV_RUNTIME_CLASS(DBView, Element);

public:
    explicit DBView(ViewType type = ViewType::Undefined);

    ViewType getViewType() const { return m_viewType; }

    /// The name with the kind of view before it, as a window shows it: "Floor Plan: Level 1".
    virtual AString getTitle() const;

    /// Whether another view of the same type has this name.
    bool isDuplicateName(const AString& name) const;

    /// Whether the view shows one assembly instead of the building.
    bool isAssemblyView() const;

    /// The model is this many times as large as its drawing on paper.
    int getViewScale() const { return m_scale; }
    void setViewScale(int scale) { modify(m_scale, scale); }

    /// The camera that is saved with the view, and with which a window opens it.
    const Camera& getCamera() const { return m_camera; }
    void setCamera(const Camera& camera) { modify(m_camera, camera); }

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ViewType m_viewType;
    int m_scale = 100;
    Camera m_camera;
};

inline constexpr Fact<bool> viewShowsAssembly{"viewShowsAssembly"};

} // namespace tlv
