#include "CategoryTypeIds.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Categories/CategoryInfo.h"
#include "TalvoDB/Categories/CategoryTable.h"

#include <string_view>

namespace tlv {
namespace {

struct ListedCategory {
    std::string_view name;
    std::int64_t number;
};

/// The categories that the constants name, in the order in which they are written.
constexpr ListedCategory listedCategories[] = {
#define TLV_CATEGORY(symbol, number, type, parent) {"CAT_" #symbol, number},
#include "TalvoDB/Categories/BuiltInCategories.def"
#undef TLV_CATEGORY
};

constexpr std::size_t categoryPrefixLength = 4;

AString parentName(const CategoryTable& table, ElementId parent)
{
    if (const Category* found = table.getCategory(parent))
        return found->getName();
    return AString::format("%I64d", parent.value());
}

AString constantComment(const CategoryTable& table, const Category& category)
{
    if (!category.isSubcategory()) {
        return category.visibleToUser() ? AString::format("Category \"%s\".", category.getName())
                                        : AString("Hidden category.");
    }
    const AString parent = parentName(table, category.getParentId());
    return category.visibleToUser() ? AString::format("Subcategory \"%s\" within \"%s\".", category.getName(), parent)
                                    : AString::format("Hidden subcategory of category \"%s\".", parent);
}

} // namespace

void writeCategoryTypeIdConstants(ADumpContext& output)
{
    const CategoryTable& table = CategoryTable::builtIn();
    for (const ListedCategory& row : listedCategories) {
        const ElementId id(-row.number);
        const AString fullName(std::string(row.name));
        const Category* category = table.getCategory(id);
        if (!category) {
            output.printf("// Undefined category: %s\n\n", fullName);
            continue;
        }
        const std::optional<VauntTypeId> typeId = CategoryInfo::getBuiltInCategoryTypeId(id);
        if (!typeId) {
            output.printf("// Category without type id: %s\n\n", fullName);
            continue;
        }
        output.printf("   const VauntTypeId %s internal_api\n",
                      AString(std::string(row.name.substr(categoryPrefixLength))));
        output.printf("      # %s\n", constantComment(table, *category));
        output.printf("      init \"%s\"\n\n", typeId->getTypeId());
    }
}

} // namespace tlv
