#pragma once

#include "DrawKernel/Nodes/GNode.h"
#include "ShapeKit/Trf.h"

namespace tlv {

/// Shared graphics shown at another place. Equal things share one symbol, which is stored and uploaded once.
class GInstance : public GNode {
public:
    /// `symbol` must not be null. The transform may move, turn, mirror and scale evenly.
    GInstance(GNodePtr symbol, const Trf& trf) : m_symbol(std::move(symbol)), m_trf(trf) {}

    GNodeType getGNodeType() const override { return GNodeType::Instance; }
    Outline outline() const override { return m_symbol->outline().transformed(m_trf); }

    const GNodePtr& symbol() const { return m_symbol; }
    const Trf& getTrf() const { return m_trf; }
    void assignTrf(const Trf& trf) { m_trf = trf; }

private:
    GNodePtr m_symbol;
    Trf m_trf;
};

} // namespace tlv
