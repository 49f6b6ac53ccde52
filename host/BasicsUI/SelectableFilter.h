#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Picks/PickFilter.h"

#include <functional>
#include <memory>

namespace tlv {

class DBView;
class GScene;

/// Allows what the user may select: what the running edit mode, the model's rules and the selection options leave.
class SelectableFilter final : public PickFilter {
public:
    /// Reads what holds for all elements alike. It must precede each search.
    void prepare(const DBView& view);

    bool allowElement(const Element* element) override;
    bool allowPick(const ADocument* document, const Pick& pick, const XYZ& point, const GView* gView) override;

private:
    bool optionsAllow(const Element& element) const;

    std::shared_ptr<const GScene> m_scene;
    std::function<bool(const Element*)> m_modelAllows;
    PickFilter* m_modeFilter = nullptr;
    /// The elements that the running edit modes edit, which are not to be selected while they do.
    Arr<ElementId> m_edited;
    bool m_links = false;
    bool m_pinned = false;
    bool m_underlay = false;
};

} // namespace tlv
