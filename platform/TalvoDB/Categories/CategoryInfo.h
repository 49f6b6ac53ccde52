#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Parameters/VauntTypeId.h"

#include <optional>

namespace tlv {

/// What the elements of a category are.
enum class CategoryObjectType { Null = 0, Any = 1, Annotation = 2, Model = 3 };

/// What a category's elements can be and take part in. CategoryInfo.def combines them.
namespace CategoryInfoFlag {
enum : unsigned {
    Schedulable = 1u << 0,
    Cuttable = 1u << 1,
    FamilyBased = 1u << 2,
    HasInstances = 1u << 3,
    HasTypes = 1u << 4,
    HasBoundParams = 1u << 5,
    Filterable = 1u << 6,
    MultiCategorySchedulable = 1u << 7,
    HasMaterialQuantities = 1u << 8,
    OkForInplaceFamily = 1u << 9,
    ApplicableToFreeShape = 1u << 10,
    OkForNewStyleFamily = 1u << 11,
    HasSymbolsInDifferentCategory = 1u << 12,
    HasPhases = 1u << 13,
    HasRooms = 1u << 14,
    Taggable = 1u << 15,
    CanODBCExport = 1u << 16,
    Assemblable = 1u << 17,
};
}

/// Where a parameter that a category lists shows, by the bits that files and dumps use.
namespace CategoryParameterFlag {
enum : unsigned {
    InProperties = 1u << 0,
    InFamilyTypes = 1u << 1,
    IsSchedulable = 1u << 2,
    InRefTables = 1u << 3,
    InTags = 1u << 4,
    InODBCExport = 1u << 5,
    IsFilterable = 1u << 6,
};
}

enum class CategoryParameterKind { Instance = 1, Type = 2 };

struct CategoryParameterEntry {
    ElementId parameter;
    CategoryParameterKind kind;
    unsigned flags;
};

/// The category information of one category, as CategoryInfo.def gives it.
struct CategoryInfo {
    ElementId category;
    CategoryObjectType objectType = CategoryObjectType::Null;
    unsigned flags = 0;
    ElementId symbolODBCCategory;
    ElementId tagCategory;
    Arr<CategoryParameterEntry> parameters;

    bool has(unsigned flag) const { return (flags & flag) != 0; }

    /// "talvo.category.Walls"; none for a built-in category that is obsolete, or an id that names none.
    static std::optional<VauntTypeId> getBuiltInCategoryTypeId(ElementId category);
};

/// Every category that has information, by id.
const Map<ElementId, CategoryInfo>& getCategoryInfo();
const CategoryInfo* findCategoryInfo(ElementId category);

/// Whether the category is one of tags.
bool isTagCategory(ElementId category);

} // namespace tlv
