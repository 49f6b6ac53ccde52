#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Materials/Material.h"

namespace tlv {

class ADocument;

inline constexpr FailureDefinitionId MaterialNameEmpty{"Failure_MaterialNameEmpty", FailureSeverity::Error};
inline constexpr FailureDefinitionId MaterialNameTaken{"Failure_MaterialNameTaken", FailureSeverity::Error};

/// The materials of a document by id: an index over its `MaterialElem`s, so it is saved and undone with them. The
/// changes need a transaction. A name that is empty, or another material's ignoring case, is posted as an error
/// failure, and the transaction rolls back.
class MaterialTable {
public:
    explicit MaterialTable(ADocument& document) : m_document(document) {}

    /// Every material, in the order of their ids.
    Map<ElementId, const Material*> getMaterials() const;
    /// Empty when the id names no material.
    AString getMaterialName(ElementId id) const;
    const Material* getMaterial(ElementId id) const;
    /// The table keeps its own copy. False, with the failure posted, when the name is refused.
    bool replaceMaterial(ElementId id, const Material& material);
    void deleteMaterial(ElementId id);

    /// Invalid, with the failure posted, when the name is refused.
    ElementId addMaterial(const Material& material);
    /// Invalid when no material has that name, ignoring case.
    ElementId findByName(const AString& name) const;

private:
    bool mayBeNamed(ElementId id, const AString& name) const;

    ADocument& m_document;
};

/// The document-wide settings of how things are drawn.
class StyleSettings {
public:
    static StyleSettings of(ADocument& document) { return StyleSettings(document); }
    MaterialTable getMaterialTable() const { return MaterialTable(m_document); }

private:
    explicit StyleSettings(ADocument& document) : m_document(document) {}
    ADocument& m_document;
};

} // namespace tlv
