/*
 * Turns the entries of CategoryInfo.def into a map by category id, and answers questions about
 * built-in categories from their symbols. The map is built on first use and then shared read-only.
 * Type ids and the tag test do not use it: they look the category up in CategoryTable.
 */
#include "CategoryInfo.h"

#include "BuiltInCategories.h"
#include "CategoryTable.h"

#include <cctype>
#include <string_view>

namespace tlv {
namespace {

constexpr std::string_view typeIdPrefix = "talvo.category.";
constexpr std::string_view symbolPrefix = "CAT_";
constexpr std::string_view tagsSuffix = "Tags";

bool isObsoleteSymbol(std::string_view symbol)
{
    std::string lower(symbol);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("obsolete") != std::string::npos;
}

Map<ElementId, CategoryInfo> readCategoryInfo()
{
    using namespace CategoryInfoFlag;
    using namespace CategoryParameterFlag;
    using enum CategoryObjectType;
    const ElementId None;
    Map<ElementId, CategoryInfo> all;
// Assigns a whole entry with an empty parameter list, so a category's line here has to come before
// its parameter lines, or those would be lost.
#define TLV_CATEGORY_INFO(symbol, kindOfObject, flagWord, tag)                                                         \
    all[CAT_##symbol] = CategoryInfo{.category = CAT_##symbol,                                                         \
                                     .objectType = kindOfObject,                                                       \
                                     .flags = (flagWord),                                                              \
                                     .symbolODBCCategory = CAT_##symbol,                                               \
                                     .tagCategory = tag,                                                               \
                                     .parameters = {}};
// Appends in the order of the list and negates the number, as the category constants do. A
// category without an entry would get a default one, with object type Null.
#define TLV_CATEGORY_PARAMETER(symbol, number, kind, flagWord)                                                         \
    all[CAT_##symbol].parameters.push_back({ElementId(-(number)), CategoryParameterKind::kind, (flagWord)});
#define WallTags CAT_WallTags
#define DoorTags CAT_DoorTags
#define WindowTags CAT_WindowTags
#include "CategoryInfo.def"
#undef WindowTags
#undef DoorTags
#undef WallTags
#undef TLV_CATEGORY_PARAMETER
#undef TLV_CATEGORY_INFO
    return all;
}

} // namespace

std::optional<VauntTypeId> CategoryInfo::getBuiltInCategoryTypeId(ElementId category)
{
    const Category* found = CategoryTable::builtIn().getCategory(category);
    if (!found)
        return std::nullopt;
    std::string_view symbol = found->getSymbol();
    // CAT_Walls becomes Walls and then talvo.category.Walls; a symbol without the prefix is used
    // whole.
    if (symbol.starts_with(symbolPrefix))
        symbol.remove_prefix(symbolPrefix.size());
    // Ignores case, so the word is found anywhere in the symbol however it is written.
    if (isObsoleteSymbol(symbol))
        return std::nullopt;
    return VauntTypeId(AString(std::string(typeIdPrefix) + std::string(symbol)));
}

const Map<ElementId, CategoryInfo>& getCategoryInfo()
{
    // Initialised once, even when several threads ask first, so references and pointers into the
    // map stay good until the program ends.
    static const Map<ElementId, CategoryInfo> all = readCategoryInfo();
    return all;
}

const CategoryInfo* findCategoryInfo(ElementId category)
{
    return findValue(getCategoryInfo(), category);
}

bool isTagCategory(ElementId category)
{
    const Category* found = CategoryTable::builtIn().getCategory(category);
    // The name alone does not decide: a symbol such as CAT_WallTags has the right ending, but its
    // category must also be an annotation one. The ending is matched with its case, and an unknown
    // id answers false.
    return found && found->getCategoryType() == CategoryType::Annotation &&
           std::string_view(found->getSymbol()).ends_with(tagsSuffix);
}

} // namespace tlv
