#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Materials/Material.h"

namespace tlv {

/// A material of a document, in the category Materials. Its name is the material's. It has a description and
/// comments of its own, which are parameters, not part of the material.
class MaterialElem : public Element {
    TLV_RUNTIME_CLASS(MaterialElem, Element);

public:
    explicit MaterialElem(Material material = {});

    const Material& getMaterial() const { return m_material; }
    /// Use `MaterialTable::replaceMaterial`, which checks the name.
    void setMaterial_(const Material& material);

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Material m_material;
};

} // namespace tlv
