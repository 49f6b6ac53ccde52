#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "ShapeKit/Outline.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Paste/CuttingEnvironment.h"
#include "TalvoDB/Views/ViewType.h"

namespace tlv {

/// Where copied elements are to go.
struct PasteTarget {
    /// Receives the annotations.
    const DBView& view;
    /// Takes the place of the level that the elements were copied from; without one they keep their elevation.
    ElementId level;
    XYZ shift;
    /// Receives the doors and windows that were copied without their wall; without one they stay in that wall.
    ElementId host;
    PreservationFlags preserve;
};

/// A snapshot of elements, with what they host and hold, that can be pasted into any document any number of times.
class CopiedElements : public CuttingEnvironment {
    TLV_RUNTIME_CLASS(CopiedElements, CuttingEnvironment);

public:
    /// Whatever can be moved can be copied, unless it stands for a view.
    static bool canCopy(const Element& element);

    /// `view`, which may be null, is the one in which the elements are seen.
    CopiedElements(ADocument& document, const DBView* view, const Set<ElementId>& ids);

    bool hasModelElements() const { return m_hasModelElements; }
    bool hasAnnotations() const { return m_hasAnnotations; }
    /// Whether a door or window was copied without its wall.
    bool needsHost() const { return m_needsHost; }
    /// Whether the view can take at least some of them.
    bool fitsView(const DBView& view) const;

    const Outline& getOutline() const { return m_outline; }
    /// The elevation of the level that they were copied from.
    double getBaseElevation() const { return m_baseElevation; }
    /// The elements as a view of this kind showed them; null for another kind, and when they are too many to drag.
    std::shared_ptr<const GNode> getPicture(const DBView& view) const;

    /// Adds the copies, in an open transaction, and begins the document's paste mode with their group.
    /// A failure is posted for those that have no place there; it is an error when none has.
    Err paste(const PasteTarget& target) const;

private:
    class Paster;

    struct Copy {
        Owner<Element> element;
        std::optional<XYZ> location;
    };

    void remember(const Element& original);
    void takePicture(const ADocument& document, const DBView* view);

    ProxyLink<ADocument> m_source;
    /// These three go by the ids of the originals.
    Map<ElementId, Copy> m_copies;
    Map<ElementId, Owner<Element>> m_types;
    Map<ElementId, double> m_levelElevations;

    double m_baseElevation = 0;
    Outline m_outline;
    std::shared_ptr<const GNode> m_picture;
    ViewType m_pictureViewType = ViewType::Undefined;
    bool m_hasModelElements = false;
    bool m_hasAnnotations = false;
    bool m_needsHost = false;
};

/// Whether a view can hold annotations of its own.
bool takesAnnotations(const DBView& view);

} // namespace tlv
