#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tlv::GxpIFCImportRules {

/// The name of the category that an object of an IFC class lands in; empty leaves it to the generic models.
using CategoryRuleProvider = std::function<std::string(std::string_view ifcClass)>;
/// What a table of categories says about a class: the name of the category that claims it, if any.
using CategoryLookup = std::function<std::optional<std::string>(std::string_view ifcClass)>;

/// The classes that this system puts in categories of their own by default.
CategoryRuleProvider makeDefaultCategoryRuleProvider();
/// The lookup first, the default rules for the classes that it does not claim.
CategoryRuleProvider makeCategoryRuleProvider(CategoryLookup lookup);

/// The default category of a class, and the class that a category exports as by default (empty for none).
std::string defaultCategoryOf(std::string_view ifcClass);
std::string defaultClassOfCategory(std::string_view categoryName);

/// Whether objects of the class are left out of an import: they are room volumes or holes, not things.
bool isLeftOut(std::string_view ifcClass);

} // namespace tlv::GxpIFCImportRules

namespace tlv::gxp {

/// Reads an IFC file (schema IFC2X3) with the categories that `rules` give; its lengths in metres, Z up.
ExchangeResult<ExchangeModel> readIfc(const std::string& path, const GxpIFCImportRules::CategoryRuleProvider& rules);

} // namespace tlv::gxp
