#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Nodes/GLinkedElement.h"
#include "DrawKernel/Nodes/GVisitor.h"

#include <memory>
#include <span>

namespace tlv {

/// The graphics of a whole linked model, which its link instances share: its elements, nested by place. Besides the
/// tree it keeps them in a list and by id, so that the painter can spread them over its chunks and a highlight can
/// reach one without a walk through all.
class GLinkedModel final : public GGroup {
public:
    /// Something that a user of the graphics derives from them once, such as a spatial index, and that lives as long
    /// as they do.
    class Companion {
    public:
        virtual ~Companion() = default;
    };

    explicit GLinkedModel(Arr<std::shared_ptr<const GLinkedElement>> elements);

    /// In the order in which a walk through the group meets them.
    std::span<const GLinkedElement* const> elements() const { return m_elements; }
    /// Null when the model shows nothing of the element. The first call makes the table of ids, which a model that is
    /// only looked at never needs.
    const GLinkedElement* find(ElementId linkedElementId) const;

    /// The node as a linked model, or null.
    static const GLinkedModel* of(const GNode& node) { return dynamic_cast<const GLinkedModel*>(&node); }

    /// The one companion of class `T`, made as `T(*this)` on first use. Only the thread that paints and picks asks.
    template <class T>
    T& companion() const
    {
        for (const auto& owned : m_companions) {
            if (auto* found = dynamic_cast<T*>(owned.get()))
                return *found;
        }
        return static_cast<T&>(*m_companions.emplace_back(std::make_unique<T>(*this)));
    }

private:
    Arr<const GLinkedElement*> m_elements;
    mutable HashMap<ElementId, const GLinkedElement*> m_byId;
    mutable OwnerArr<Companion> m_companions;
};

/// A linked model as a walk through some graphics meets it: within the context of the transform, style and flags of
/// everything around it, and its own.
struct PlacedLinkedModel {
    const GLinkedModel* model;
    GContext context;
};

/// The linked models that `graphics` shows, when they are all it shows; otherwise nothing.
Arr<PlacedLinkedModel> linkedModelsMakingUp(const GNode& graphics);

/// The context of `node` in a walk that met what holds it in `outer`.
GContext contextWithin(const GContext& outer, const GNode& node);

} // namespace tlv
