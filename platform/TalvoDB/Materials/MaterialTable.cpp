/*
 * Looks materials up by walking the document's MaterialElems on each call, so there is no index to
 * keep in step. Adding and replacing both pass mayBeNamed() before touching anything, which keeps
 * names unique regardless of case.
 */
#include "MaterialTable.h"

#include "MaterialElem.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

Map<ElementId, const Material*> MaterialTable::getMaterials() const
{
    Map<ElementId, const Material*> materials;
    // The pointers lead into the elements themselves, so they must not be kept past a material's
    // deletion.
    for (const ElementId id : m_document.idsOf<MaterialElem>())
        materials[id] = &m_document.getElement<MaterialElem>(id)->getMaterial();
    return materials;
}

AString MaterialTable::getMaterialName(ElementId id) const
{
    const Material* material = getMaterial(id);
    return material ? material->getName() : AString();
}

const Material* MaterialTable::getMaterial(ElementId id) const
{
    const auto* element = m_document.getElement<MaterialElem>(id);
    return element ? &element->getMaterial() : nullptr;
}

ElementId MaterialTable::findByName(const AString& name) const
{
    for (const ElementId id : m_document.idsOf<MaterialElem>()) {
        if (m_document.getElement<MaterialElem>(id)->getMaterial().getName().compareNoCase(name) == 0)
            return id;
    }
    return {};
}

bool MaterialTable::mayBeNamed(ElementId id, const AString& name) const
{
    // Trimming serves this test alone: a name of blanks is refused, but other names are compared
    // and stored with their blanks.
    if (name.trimmed().empty()) {
        FailureMessage failure(MaterialNameEmpty);
        if (id.isValid())
            failure.setFailingElement(id);
        m_document.postFailure(failure);
        return false;
    }
    const ElementId other = findByName(name);
    // Finding the material itself is no clash, so "Steel" may be renamed to "STEEL". The failure
    // points at the element that already holds the name.
    if (other.isValid() && other != id) {
        FailureMessage failure(MaterialNameTaken);
        failure.setFailingElement(other);
        m_document.postFailure(failure);
        return false;
    }
    return true;
}

bool MaterialTable::replaceMaterial(ElementId id, const Material& material)
{
    auto* element = m_document.getElement<MaterialElem>(id);
    // An id that names no material returns false without posting a failure.
    if (!element || !mayBeNamed(id, material.getName()))
        return false;
    element->setMaterial_(material);
    return true;
}

void MaterialTable::deleteMaterial(ElementId id)
{
    // The typed lookup keeps an id of some other kind of element from being deleted here.
    if (m_document.getElement<MaterialElem>(id))
        m_document.deleteElementAndChildren(id);
}

ElementId MaterialTable::addMaterial(const Material& material)
{
    // The new material has no id yet, so any holder of the name counts as a clash.
    if (!mayBeNamed({}, material.getName()))
        return {};
    return m_document.addElement(std::make_unique<MaterialElem>(material));
}

} // namespace tlv
