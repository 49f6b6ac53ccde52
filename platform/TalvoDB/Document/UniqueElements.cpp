/*
 * Keeps, in an element of the document, a registry of the elements that stand for certain kinds,
 * together with the kinds it ever had. A static table of helpers describes the kinds: which
 * documents they apply to, their class and how to make one. `ensureFor` sets up the registry and
 * has each applicable helper find or make its element. Later, the list of missing kinds is drawn
 * from the registry, and `doRecovery` on an entry registers an element again.
 */
#include "UniqueElements.h"

#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Building/ProjectInfo.h"
#include "TalvoDB/Creation/SymbolIdMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Sun/SiteLocation.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<UniqueElementsTracking> uniqueElementsTrackingFactory;

template <class Class>
UniqueElementHelper::Maker makerOf()
{
    return [](ADocument& document) { return document.add<Class>().getId(); };
}

/// The first element of the kind that the document holds; invalid when it holds none.
ElementId firstOfKind(const ADocument& document, const UniqueElementHelper& helper)
{
    return document.elements().firstOfClass(helper.getElementClass());
}

} // namespace

UniqueElementsTracking* UniqueElementsTracking::getAppInfoFW(ADocument& document)
{
    return document.findFirst<UniqueElementsTracking>();
}

void UniqueElementsTracking::ensureFor(ADocument& document)
{
    // A document that already has its tracking element is left alone, so kinds that have gone
    // missing since are not remade here.
    if (getAppInfoFW(document))
        return;
    const UnrecordedChangeScope upgrading(document);
    // Added before the loop, because `doRecovery` looks the tracking element up in the document
    // and does nothing without it.
    UniqueElementsTracking& tracking = document.add<UniqueElementsTracking>();
    for (const UniqueElementHelper& helper : UniqueElementHelper::all()) {
        if (helper.appliesTo(document))
            helper.doRecovery(&document);
    }
    tracking.turnOnCheckingUniqueElements();
}

ElementId UniqueElementsTracking::getRegisteredId(UniqueElementKey::Enum key) const
{
    const auto entry = m_registry.find(key);
    return entry == m_registry.end() ? ElementId() : entry->second;
}

void UniqueElementsTracking::registerElement(UniqueElementKey::Enum key, ElementId id)
{
    // An unchanged entry opens no edit. The history is checked as well, because an absent key also
    // reads as an invalid id.
    if (getRegisteredId(key) == id && m_everHad.contains(key))
        return;
    const Edit edit(*this);
    m_registry[key] = id;
    m_everHad.insert(key);
}

void UniqueElementsTracking::deleteFromRegistry(const Set<ElementId>& ids, bool forgetHistory)
{
    // The keys are gathered first, so that a call that matches nothing opens no edit and the map
    // is not erased from while it is walked. With 1 -> 40 and 2 -> 41 registered, the ids {40}
    // remove key 1 only.
    Arr<int> keys;
    for (const auto& [key, id] : m_registry) {
        if (ids.contains(id))
            keys.push_back(key);
    }
    if (keys.empty())
        return;
    const Edit edit(*this);
    for (int key : keys) {
        m_registry.erase(key);
        // With its history gone the kind counts as new to the document, so its next making is
        // listed as silent.
        if (forgetHistory)
            m_everHad.erase(key);
    }
}

std::optional<UniqueElementKey::Enum> UniqueElementsTracking::keyOf(ElementId id) const
{
    // The map is ordered for lookup by key, so finding a key by its id walks the entries.
    const auto entry = std::ranges::find(m_registry, id, [](const auto& pair) { return pair.second; });
    if (!id.isValid() || entry == m_registry.end())
        return std::nullopt;
    return static_cast<UniqueElementKey::Enum>(entry->first);
}

void UniqueElementsTracking::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("registry", m_registry);
    // Visited along with the registry, which alone could not tell a kind that was deleted from one
    // the document never had.
    visit("everHad", m_everHad);
}

UniqueElementHelper::UniqueElementHelper(UniqueElementKey::Enum key, const char* nameId, bool silent, bool inFamilies,
                                         const ARuntimeClass* elementClass, Maker make)
    : m_key(key),
      m_nameId(nameId),
      m_silent(silent),
      m_inFamilies(inFamilies),
      m_elementClass(elementClass),
      m_make(std::move(make))
{
}

AString UniqueElementHelper::getName() const
{
    return AString::loadString(ResourceId(m_nameId));
}

bool UniqueElementHelper::appliesTo(const ADocument& document) const
{
    return m_inFamilies || !document.isFamilyOwned();
}

ElementId UniqueElementHelper::createElement(ADocument& document) const
{
    return m_make(document);
}

void UniqueElementHelper::doRecovery(ADocument* document) const
{
    UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(*document);
    if (!tracking)
        return;
    // An element of the kind that is already there is registered rather than joined by a second
    // one, for instance after its entry was taken out of the registry.
    const ElementId existing = firstOfKind(*document, *this);
    tracking->registerElement(m_key, existing.isValid() ? existing : createElement(*document));
}

// Judges by the registered id, not by a search of the document as `doRecovery` does. The class
// check also rejects an id that leads to an element of another kind.
bool UniqueElementHelper::isMissingIn(ADocument& document) const
{
    const UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(document);
    const ElementId id = tracking ? tracking->getRegisteredId(m_key) : ElementId();
    const Element* element = document.getElement(id);
    return !element || !element->isKindOf(m_elementClass);
}

const Arr<UniqueElementHelper>& UniqueElementHelper::all()
{
    using enum UniqueElementKey::Enum;
    // The classes are qualified with `tlv::` where an enumerator of the same name, brought in by
    // `using enum`, would hide them.
    static const Arr<UniqueElementHelper> helpers{
        {ProjectInformation, "UniqueElement_ProjectInformation", false, false, ProjectInfo::s_GetARunTimeClass(),
         makerOf<ProjectInfo>()},
        {SiteLocation, "UniqueElement_SiteLocation", true, false, tlv::SiteLocation::s_GetARunTimeClass(),
         makerOf<tlv::SiteLocation>()},
        {EnergySettings, "UniqueElement_EnergySettings", true, false, EnergyDataSettings::s_GetARunTimeClass(),
         makerOf<EnergyDataSettings>()},
        {TypeIdManager, "UniqueElement_TypeIdManager", true, true, SymbolIdMgr::s_GetARunTimeClass(),
         makerOf<SymbolIdMgr>()},
    };
    return helpers;
}

// With `listAll`, kinds that are present are listed too; kinds that do not apply to the document
// never are.
Arr<UniqueElementHelper> UniqueElementHelper::getUniqueElementsHelpersOfMissingElements(ADocument& document,
                                                                                        bool silentOnly, bool listAll)
{
    const UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(document);
    Arr<UniqueElementHelper> missing;
    for (const UniqueElementHelper& helper : all()) {
        if (!helper.appliesTo(document) || (!listAll && !helper.isMissingIn(document)))
            continue;
        // A copy, because the silent flag is set for this document while the table serves all of
        // them. A kind that is not silent by itself stays so only if the document once had it, and
        // `silentOnly` then leaves it out.
        UniqueElementHelper entry = helper;
        // A kind that the document never had is new to it, and is made without a question.
        entry.m_silent = helper.m_silent || !tracking || !tracking->hasEverHad(helper.m_key);
        if (!silentOnly || entry.m_silent)
            missing.push_back(std::move(entry));
    }
    return missing;
}

} // namespace tlv
