#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// What a grip does, which decides its look.
enum class GripKind { Drag, PushPull, Turn };

/// A grip: a transient element that one view shows for a selected element, and that runs a command when pressed.
/// It takes its place from that element, and so follows every change of it.
class ControlElem : public Element {
    TLV_RUNTIME_CLASS(ControlElem, Element);

public:
    /// Shows `control` in `view` and appends its id, unless it has no place on its element.
    static void add(ADocument& document, Owner<ControlElem> control, ElementId view, Arr<ElementId>* controlIds);

    ElementId getControlledId() const { return m_controlledId; }
    CoreId getCommand() const { return m_command; }
    /// Nothing when the element is gone, or no longer has what the control stands for.
    virtual std::optional<XYZ> getOrigin() const = 0;

    std::optional<XYZ> getLocation() const override { return getOrigin(); }
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

protected:
    ControlElem(const Element& controlled, CoreId command, GripKind kind = GripKind::Drag);

    /// Null once it is gone. Unlike `linked`, this works before the control is added.
    Element* getControlled() const;

private:
    ADocument* m_home;
    ElementId m_controlledId;
    CoreId m_command;
    GripKind m_kind;
};

} // namespace tlv
