/*
 * Describes a document as XML text, built by plain formatting. `summaryXml` goes through the
 * categories in use that the user can see, and `categoryXml` turns each into an entry with its
 * types and its number of instances. Names go through `asXmlAttribute` first, since they are
 * placed between quotes.
 */
#include "Summary.h"

#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"

namespace tlv {
namespace {

AString asXmlAttribute(const AString& text)
{
    AString escaped;
    for (char16_t unit : text) {
        // These characters would end the attribute or start markup, so they become numeric
        // references; an ampersand is written with its code, 38.
        if (unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"')
            escaped += AString::format("&#%d;", static_cast<int>(unit));
        else
            escaped += unit < u' ' ? u' ' : unit;
    }
    return escaped;
}

AString categoryXml(const ADocument& document, const Category& category)
{
    AString types;
    int instances = 0;
    for (ElementId id : document.elements().ofCategory(category.getId())) {
        const Element* element = document.getElement(id);
        // Types are listed by name and not counted; three walls of one type give one type line and
        // 3 instances.
        if (const auto* type = kindCast<ElementType>(element)) {
            types += AString::format("    <type family=\"%s\" name=\"%s\"/>\n", asXmlAttribute(type->getFamilyName()),
                                     asXmlAttribute(type->getName()));
        } else if (!element->isTransient()) {
            ++instances;
        }
    }
    // An empty text adds nothing to the caller's list.
    if (instances == 0 && types.empty())
        return {};
    return AString::format("  <category name=\"%s\" instances=\"%d\">\n%s  </category>\n",
                           asXmlAttribute(category.getName()), instances, types);
}

} // namespace

std::string summaryXml(const ADocument& document)
{
    AString categories;
    for (ElementId id : document.elements().usedCategories()) {
        if (const Category* category = document.getCategoryTable().getCategory(id);
            category && category->visibleToUser())
            categories += categoryXml(document, *category);
    }
    const char* root = document.isFamilyOwned() ? "family" : "project";
    const char* units = document.getDisplayUnitSystem() == UnitSystem::Metric ? "metric" : "imperial";
    return AString::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%s units=\"%s\">\n%s</%s>\n", root, units,
                           categories, root)
        .utf8();
}

} // namespace tlv
