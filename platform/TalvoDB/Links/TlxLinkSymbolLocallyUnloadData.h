#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// One user's choice, in a workshared copy, of the links that are unloaded for that user alone, and whether new links
/// come unloaded. It is an element of the copy, so undo follows it, but it is never sent to the central model: each
/// user's copy keeps its own.
class TlxLinkSymbolLocallyUnloadData final : public Element {
    TLV_RUNTIME_CLASS(TlxLinkSymbolLocallyUnloadData, Element);

public:
    TlxLinkSymbolLocallyUnloadData() = default;
    explicit TlxLinkSymbolLocallyUnloadData(AString user);

    /// Only a workshared copy unloads links for one user.
    static bool isLocallyUnloadAvailableInCurrentContext(const ADocument* document);
    /// Null when the current user has none yet.
    static const TlxLinkSymbolLocallyUnloadData* getDataForCurrentUser_(const ADocument& document);
    /// Needs a transaction for the first. Null where local unloading is not available.
    static TlxLinkSymbolLocallyUnloadData* getOrCreateDataForCurrentUser(ADocument* document);

    const AString& getUser() const { return m_user; }

    bool isLocallyUnloaded(ElementId linkType) const { return m_unloaded.contains(linkType); }
    void setLocallyUnloaded(ElementId linkType, bool unloaded);

    bool getLocallyUnloadNewTlxLinkSymbols() const { return m_unloadNewLinks; }
    void setLocallyUnloadNewTlxLinkSymbols(bool unload) { modify(m_unloadNewLinks, unload); }

    void visitFields(FieldVisitor& visit) override;

private:
    AString m_user;
    Set<ElementId> m_unloaded;
    bool m_unloadNewLinks = false;
};

} // namespace tlv
