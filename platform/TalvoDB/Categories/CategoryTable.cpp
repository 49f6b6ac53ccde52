/*
 * Builds the one shared table of built-in categories and answers lookups in it by id. The rows
 * come from expanding BuiltInCategories.def; each becomes a Category named from the string
 * catalogue, or from its symbol when the catalogue has no entry. Categories without a parent also
 * get a default IFC class.
 */
#include "CategoryTable.h"

#include "Bedrock/Resources/StringCatalogue.h"
#include "BuiltInCategories.h"
#include "TalvoDB/GxpTalvoCore/IfcImportRules.h"

#include <cctype>
#include <string>

namespace tlv {
namespace {

// A row whose parent is None expands to this default id, which isSubcategory() takes as having no
// parent.
constexpr ElementId CAT_None;

struct CategoryRow {
    ElementId id;
    const char* symbol;
    ElementId parent;
    CategoryType type;
};

constexpr CategoryRow builtInCategoryRows[] = {
#define TLV_CATEGORY(symbol, number, type, parent) {CAT_##symbol, "CAT_" #symbol, CAT_##parent, CategoryType::type},
#include "BuiltInCategories.def"
#undef TLV_CATEGORY
};

/// "CAT_MEPSpaceTags" gives "MEP Space Tags".
AString wordsOfSymbol(std::string_view symbol)
{
    // Without an underscore find() gives npos, and npos + 1 wraps to 0, so nothing is cut off.
    symbol.remove_prefix(symbol.find('_') + 1);
    const auto isLower = [&](std::size_t i) { return i < symbol.size() && std::islower(symbol[i]); };
    std::string words;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        // A capital starts a word when either neighbour is lower case, which keeps a run of
        // capitals together. In "MEPSpaceTags" E and P have capitals on both sides and stay
        // joined, while S is followed by "p" and gets a space.
        const bool startsWord = i > 0 && std::isupper(symbol[i]) && (isLower(i - 1) || isLower(i + 1));
        // The check for a space already there keeps an underscore followed by a capital from
        // giving two.
        if ((startsWord || symbol[i] == '_') && words.back() != ' ')
            words += ' ';
        if (symbol[i] != '_')
            words += symbol[i];
    }
    return AString(words);
}

AString nameOfCategory(const char* symbol)
{
    const auto* entry = StringCatalogue::instance().find(AString(symbol));
    return entry ? entry->text : wordsOfSymbol(symbol);
}

} // namespace

Category::Category(ElementId id, const char* symbol, ElementId parent, CategoryType type, AString name)
    : m_id(id), m_symbol(symbol), m_parent(parent), m_type(type), m_name(std::move(name))
{
}

const CategoryTable& CategoryTable::builtIn()
{
    static const CategoryTable table = [] {
        CategoryTable built;
        for (const CategoryRow& row : builtInCategoryRows) {
            // try_emplace keeps the first row of an id; a later duplicate would leave that entry's
            // symbol, parent and name as they are.
            const auto [added, _] = built.m_categories.try_emplace(row.id, row.id, row.symbol, row.parent, row.type,
                                                                   nameOfCategory(row.symbol));
            // The class is looked up by the category's name, so this must come after the name is
            // set.
            if (!added->second.isSubcategory())
                added->second.setIFCClass(GxpIFCImportRules::defaultClassOfCategory(added->second.getName().utf8()));
        }
        return built;
    }();
    return table;
}

const Category* CategoryTable::getCategory(ElementId id) const
{
    const auto category = m_categories.find(id);
    return category == m_categories.end() ? nullptr : &category->second;
}

AString CategoryTable::getName(ElementId id) const
{
    const Category* category = getCategory(id);
    return category ? category->getName() : AString();
}

ElementId CategoryTable::getTopLevelId(ElementId id) const
{
    const Category* category = getCategory(id);
    // Climbs parent by parent until it meets a category without one, so the parents must not form
    // a loop. An id that is not in the table comes back unchanged.
    return category && category->isSubcategory() ? getTopLevelId(category->getParentId()) : id;
}

} // namespace tlv
