#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <string>

namespace tlv {

enum class CategoryType { Model = 1, Annotation = 2, Internal = 4, Analytical = 5 };

/// A kind of thing in a model, such as walls or door tags. Built-in categories have negative ids.
class Category {
public:
    Category(ElementId id, const char* symbol, ElementId parent, CategoryType type, AString name);

    ElementId getId() const { return m_id; }

    /// The name of its constant: "CAT_Walls".
    const char* getSymbol() const { return m_symbol; }
    const AString& getName() const { return m_name; }
    CategoryType getCategoryType() const { return m_type; }

    ElementId getParentId() const { return m_parent; }
    bool isSubcategory() const { return m_parent != ElementId(); }
    bool visibleToUser() const { return m_type != CategoryType::Internal; }

    /// The IFC class that elements of the category are exchanged as; empty for none. No one edits it.
    const std::string& getIFCClass() const { return m_ifcClass; }
    void setIFCClass(std::string ifcClass) { m_ifcClass = std::move(ifcClass); }

private:
    ElementId m_id;
    const char* m_symbol;
    ElementId m_parent;
    CategoryType m_type;
    AString m_name;
    std::string m_ifcClass;
};

/// The categories that a document knows. "BuiltInCategories.h" has a constant for each built-in one.
class CategoryTable {
public:
    static const CategoryTable& builtIn();

    /// Null for an id that names no category.
    const Category* getCategory(ElementId id) const;

    /// Empty for an id that names no category.
    AString getName(ElementId id) const;

    /// The category itself, or the one that it is a subcategory of.
    ElementId getTopLevelId(ElementId id) const;

    const Map<ElementId, Category>& all() const { return m_categories; }

private:
    Map<ElementId, Category> m_categories;
};

} // namespace tlv
