#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// What a property set describes.
enum class PropertySetType { Thermal = 0, Physical = 1 };

/// Named values of one property set, in the units of the library they came from.
struct PropertySet {
    AString name;
    PropertySetType type = PropertySetType::Physical;
    Map<AString, AString> properties;

    void visitFields(FieldVisitor& visit);
};

/// A property set that a document holds, which materials refer to.
class PropertySetElement : public Element {
    TLV_RUNTIME_CLASS(PropertySetElement, Element);

public:
    explicit PropertySetElement(PropertySet set = {});

    const PropertySet& getPropertySet() const { return m_set; }
    void visitFields(FieldVisitor& visit) override;

private:
    PropertySet m_set;
};

/// Finds a document's property sets by name and type.
class PropertySetElementTracking {
public:
    explicit PropertySetElementTracking(ADocument& document) : m_document(document) {}

    /// Invalid when the document has none of that name, ignoring case, and type.
    ElementId find(const AString& name, PropertySetType type) const;

private:
    ADocument& m_document;
};

/// The property sets of a library file (docs/property-sets.md), to be added to documents one by one.
class PropertySetLibrary {
public:
    /// Null when the file is missing, is no such library, or holds a set without a name or twice the same name; then
    /// nothing is imported. `structural` takes only the physical sets.
    static Owner<PropertySetLibrary> importXml(ADocument& document, const FilePath& path, bool structural);

    /// A locked library is only read from.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    bool hasPropertySet_(const AString& name) const;
    std::size_t size() const { return m_sets.size(); }

    /// Adds the set of that name to the document, needing a transaction; the id of its new element, or invalid when
    /// the library has none of that name. With `reuse`, a set that the document has already is not added again.
    ElementId addToDocument(const AString& name, ADocument& document, bool reuse) const;

private:
    Map<AString, PropertySet, LessNoCase> m_sets;
    bool m_locked = false;
};

/// Application information 169: the tracking of a document's property sets.
inline constexpr int propertySetTrackingAppInfo = 169;

} // namespace tlv
