#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Elements/Element.h"

#include <functional>

namespace tlv {

class ADocument;

/// The elements that a document must have exactly one of, by a key that stays the same in every file.
namespace UniqueElementKey {
enum Enum : int { ProjectInformation = 1, SiteLocation = 2, EnergySettings = 3, TypeIdManager = 4 };
} // namespace UniqueElementKey

/// Which element is the document's one of each key. Application-information entry 72 of a document. It remembers
/// too which keys the document has ever had, so that the loss of one is told apart from a key that is new to it.
class UniqueElementsTracking : public Element {
    TLV_RUNTIME_CLASS(UniqueElementsTracking, Element);

public:
    static constexpr int appInfoType = 72;

    /// Null for a document without one.
    static UniqueElementsTracking* getAppInfoFW(ADocument& document);

    /// Gives a document that has no tracking one, registers the unique elements that it holds and makes, without
    /// asking, those that it never had. Files of earlier versions and new documents come this way; nothing is
    /// recorded for undo. A document with a tracking is left alone.
    static void ensureFor(ADocument& document);

    /// Invalid when no element is registered for the key.
    ElementId getRegisteredId(UniqueElementKey::Enum key) const;
    /// Needs a transaction.
    void registerElement(UniqueElementKey::Enum key, ElementId id);
    /// Forgets the keys whose element is among `ids`; unless `forgetHistory`, the keys still count as ones the
    /// document has had.
    void deleteFromRegistry(const Set<ElementId>& ids, bool forgetHistory);
    bool hasEverHad(UniqueElementKey::Enum key) const { return m_everHad.contains(key); }
    /// The key that an element is registered under, if it is one of the document's unique elements.
    std::optional<UniqueElementKey::Enum> keyOf(ElementId id) const;

    /// While on, the document's unique elements are not deleted by the user. Not saved: a check turns it on.
    void turnOnCheckingUniqueElements() { m_checking = true; }
    bool isCheckingUniqueElements() const { return m_checking; }

    void visitFields(FieldVisitor& visit) override;

private:
    Map<int, ElementId> m_registry;
    Set<int> m_everHad;
    bool m_checking = false;
};

/// One kind of unique element: how it is found, made and repaired.
class UniqueElementHelper {
public:
    using Maker = std::function<ElementId(ADocument&)>;

    UniqueElementHelper(UniqueElementKey::Enum key, const char* nameId, bool silent, bool inFamilies,
                        const ARuntimeClass* elementClass, Maker make);

    /// The name shown to the user.
    AString getName() const;
    UniqueElementKey::Enum getKey() const { return m_key; }
    /// Whether it is repaired without asking the user. A key that the document never had is always.
    bool isSilent() const { return m_silent; }
    const ARuntimeClass* getElementClass() const { return m_elementClass; }
    /// Whether documents of this kind have one.
    bool appliesTo(const ADocument& document) const;

    /// Needs a transaction. Adds a new element of the kind and answers its id.
    ElementId createElement(ADocument& document) const;
    /// Needs a transaction. Registers the element of the kind that the document holds, or else a new one.
    void doRecovery(ADocument* document) const;
    /// Whether the registered element is missing: no id, or one that names no element of the kind.
    bool isMissingIn(ADocument& document) const;

    /// Every kind, in key order.
    static const Arr<UniqueElementHelper>& all();
    /// The kinds whose element the document lacks; with `silentOnly` just those repaired without asking. With
    /// `listAll`, for tests of the repair, every kind that applies to the document, missing or not.
    static Arr<UniqueElementHelper> getUniqueElementsHelpersOfMissingElements(ADocument& document, bool silentOnly,
                                                                              bool listAll);

private:
    UniqueElementKey::Enum m_key;
    const char* m_nameId;
    bool m_silent;
    bool m_inFamilies;
    const ARuntimeClass* m_elementClass;
    Maker m_make;
};

} // namespace tlv
