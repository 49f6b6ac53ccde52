/*
 * Keeps a document's own IFC classes in one element that maps category ids to class names. Reading
 * falls back to the built-in class, and writing creates the element on first use.
 */
#include "IFCCategoryClasses.h"

#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<IFCCategoryClasses> ifcCategoryClassesFactory;

} // namespace

std::string IFCCategoryClasses::classOf(const ADocument& document, ElementId category)
{
    if (const auto* own = document.findFirst<IFCCategoryClasses>()) {
        // An entry wins even when its class is empty, so a category can be made to have none.
        if (const auto found = own->m_classes.find(category); found != own->m_classes.end())
            return found->second.utf8();
    }
    const Category* builtIn = document.getCategoryTable().getCategory(category);
    return builtIn ? builtIn->getIFCClass() : std::string();
}

bool IFCCategoryClasses::setClassOf(ADocument& document, ElementId category, const std::string& ifcClass)
{
    const Category* known = document.getCategoryTable().getCategory(category);
    // Checked before the table is looked for, so a refused id never adds an empty table to the
    // document.
    if (!known || known->isSubcategory())
        return false;
    IFCCategoryClasses* own = document.findFirst<IFCCategoryClasses>();
    if (!own)
        own = &document.add<IFCCategoryClasses>();
    const Edit edit(*own);
    own->m_classes[category] = AString(ifcClass);
    return true;
}

void IFCCategoryClasses::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("classes", m_classes);
}

} // namespace tlv
