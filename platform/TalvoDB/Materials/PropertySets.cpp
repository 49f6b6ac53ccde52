/*
 * Reads a library of named property sets from XML and puts chosen ones into a document as
 * elements. The library is built first and comes back complete or not at all; sets are then copied
 * out of it by name, each into a new element, unless the caller asks to reuse one that the
 * document holds. Names are compared without case in the library and in the document, so "Brick"
 * and "brick" are one name.
 */
#include "PropertySets.h"

#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <pugixml.hpp>

namespace tlv {
namespace {

const ElementFactory<PropertySetElement> propertySetElementFactory;

/// A library larger than this is no library of ours.
constexpr std::size_t largestLibrary = 64 * 1024 * 1024;
constexpr const char* rootElement = "propertySetLibrary";

struct TypeName {
    PropertySetType type;
    const char* name;
};

constexpr TypeName typeNames[] = {{PropertySetType::Thermal, "thermal"}, {PropertySetType::Physical, "physical"}};

// The match is exact: "thermal" gives Thermal, but "Thermal" gives nothing, and importXml then
// refuses the whole file.
std::optional<PropertySetType> typeNamed(std::string_view name)
{
    for (const TypeName& row : typeNames) {
        if (name == row.name)
            return row.type;
    }
    return std::nullopt;
}

} // namespace

void PropertySet::visitFields(FieldVisitor& visit)
{
    visit("name", name);
    visit("type", type, PropertySetType::Physical);
    visit("properties", properties);
}

PropertySetElement::PropertySetElement(PropertySet set) : m_set(std::move(set))
{
    // Takes the name from m_set, because the parameter has been moved from by now.
    setName(m_set.name);
}

void PropertySetElement::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("propertySet", m_set);
}

// Goes through the document's property set elements on each call and returns the first match. The
// type counts too, so a thermal and a physical set of the same name are told apart.
ElementId PropertySetElementTracking::find(const AString& name, PropertySetType type) const
{
    for (const ElementId id : m_document.idsOf<PropertySetElement>()) {
        const PropertySet& set = m_document.getElement<PropertySetElement>(id)->getPropertySet();
        if (set.type == type && set.name.compareNoCase(name) == 0)
            return id;
    }
    return {};
}

Owner<PropertySetLibrary> PropertySetLibrary::importXml(ADocument&, const FilePath& path, bool structural)
{
    const std::optional<std::string> bytes = FileUtil::readFile(path);
    if (!bytes || bytes->size() > largestLibrary)
        return nullptr;
    pugi::xml_document xml;
    if (!xml.load_buffer(bytes->data(), bytes->size()))
        return nullptr;
    const pugi::xml_node root = xml.child(rootElement);
    if (!root)
        return nullptr;
    auto library = std::make_unique<PropertySetLibrary>();
    for (const pugi::xml_node node : root.children("propertySet")) {
        const AString name = AString(node.attribute("name").as_string()).trimmed();
        const std::optional<PropertySetType> type = typeNamed(node.attribute("type").as_string());
        // A missing attribute reads as an empty string, so a set lacking its name or type ends
        // here too. Returning drops the sets gathered so far.
        if (name.empty() || !type || library->m_sets.contains(name))
            return nullptr;
        PropertySet set{name, *type, {}};
        for (const pugi::xml_node property : node.children("property")) {
            const AString key = AString(property.attribute("name").as_string()).trimmed();
            if (key.empty())
                return nullptr;
            // Assignment lets a later property of the same key replace an earlier one. A missing
            // value is stored as an empty string.
            set.properties[key] = AString(property.attribute("value").as_string());
        }
        // The filter comes after the checks, so a malformed thermal set fails the import even when
        // only physical sets are wanted.
        if (!structural || set.type == PropertySetType::Physical)
            library->m_sets.emplace(name, std::move(set));
    }
    return library;
}

bool PropertySetLibrary::hasPropertySet_(const AString& name) const
{
    return m_sets.contains(name);
}

ElementId PropertySetLibrary::addToDocument(const AString& name, ADocument& document, bool reuse) const
{
    const auto found = m_sets.find(name);
    if (found == m_sets.end())
        return {};
    if (reuse) {
        if (const ElementId existing = PropertySetElementTracking(document).find(name, found->second.type);
            existing.isValid())
            return existing;
    }
    // The element gets a copy, so the library can add the same set again or to another document.
    return document.addElement(std::make_unique<PropertySetElement>(found->second));
}

} // namespace tlv
