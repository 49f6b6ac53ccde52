#pragma once

#include "TalvoDB/GxpTalvoCore/IfcImportRules.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

class ADocument;
class CategoryTable;

/// Which category of a table claims an IFC class: the top-level category whose IFC class it is.
class IFCCategoryTableLookup {
public:
    explicit IFCCategoryTableLookup(const CategoryTable& table);
    /// By the classes that the document keeps for its categories, and the built-in ones of the others.
    explicit IFCCategoryTableLookup(const ADocument& document);

    /// The name of the claiming category; nothing when no category claims the class.
    std::optional<std::string> categoryOf(std::string_view ifcClass) const;

    /// The lookup as the translation framework takes it.
    GxpIFCImportRules::CategoryLookup asLookup() const;

private:
    std::map<std::string, std::string, std::less<>> m_categoryByClass;
};

} // namespace tlv
