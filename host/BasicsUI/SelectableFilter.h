#pragma once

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
    bool m_links = false;
    bool m_pinned = false;
    bool m_underlay = false;
};

} // namespace tlv
