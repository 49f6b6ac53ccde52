/*
 * Inverts a category table into a map from IFC class to category name, once, in the constructor.
 * Later changes to the table or the document do not reach an existing lookup.
 */
#include "IFCCategoryTableLookup.h"

#include "IFCCategoryClasses.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

IFCCategoryTableLookup::IFCCategoryTableLookup(const CategoryTable& table)
{
    // `try_emplace` keeps the first entry, so when two categories share a class, the one that
    // comes earlier in the table claims it.
    for (const auto& [id, category] : table.all())
        if (!category.isSubcategory() && !category.getIFCClass().empty())
            m_categoryByClass.try_emplace(category.getIFCClass(), category.getName().utf8());
}

IFCCategoryTableLookup::IFCCategoryTableLookup(const ADocument& document)
{
    for (const auto& [id, category] : document.getCategoryTable().all()) {
        if (category.isSubcategory())
            continue;
        if (const std::string ifcClass = IFCCategoryClasses::classOf(document, id); !ifcClass.empty())
            m_categoryByClass.try_emplace(ifcClass, category.getName().utf8());
    }
}

std::optional<std::string> IFCCategoryTableLookup::categoryOf(std::string_view ifcClass) const
{
    const auto found = m_categoryByClass.find(ifcClass);
    if (found == m_categoryByClass.end())
        return std::nullopt;
    return found->second;
}

GxpIFCImportRules::CategoryLookup IFCCategoryTableLookup::asLookup() const
{
    // The map is captured by copy, so the returned function stays usable after this object is
    // gone.
    return [table = m_categoryByClass](std::string_view ifcClass) -> std::optional<std::string> {
        const auto found = table.find(ifcClass);
        if (found == table.end())
            return std::nullopt;
        return found->second;
    };
}

} // namespace tlv
