#pragma once

#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/LinkLoadResult.h"
#include "TalvoDB/Resources/ExternalResourceHolder.h"

namespace tlv {

class ADocument;

/// Asked when a link goes away whose shared position was changed here and not yet saved in its file.
class ISaveSharedCoordinatesCallback {
public:
    virtual ~ISaveSharedCoordinatesCallback() = default;
    /// Called before the link is released; the answer decides nothing here, it only lets the user save first.
    virtual void askToSave(const class TlxLinkSymbol& link) = 0;
};

/// The type of a linked model: what its instances share is the file, a `TalvoLink` resource. The linked model is
/// loaded as a read-only document of its own, one for each file, shared by every open host that links it.
///
/// Whether it is loaded follows the model: unloading for everyone is the field `isGloballyUnloaded_`, so undo and
/// redo load or release the linked model again. Unloading for one user alone is that user's
/// `TlxLinkSymbolLocallyUnloadData`, and changes nothing here.
class TlxLinkSymbol : public ElementType, public ExternalResourceHolder {
    TLV_RUNTIME_CLASS(TlxLinkSymbol, ElementType);

public:
    explicit TlxLinkSymbol(const AString& name = {});

    /// Whether the link is to a content document, which only supplies families and the like.
    bool isContentDocLink_() const;
    bool isGeneratedFromIFC() const;
    bool canBeCopied() const override { return false; }

    /// The file, on whichever server serves it.
    const ExternalResourceReference& getResourceReference() const { return m_reference; }
    void setResourceReference(const ExternalResourceReference& reference);
    /// The file's path as the user knows it; for a resource of another server than the files of this computer, the
    /// server's id and the resource's path there.
    AString getLinkPath() const;
    static AString linkPathOf(const ExternalResourceReference& reference);

    bool isGloballyUnloaded_() const { return m_globallyUnloaded; }
    void setGloballyUnloaded_(bool unloaded) { modify(m_globallyUnloaded, unloaded); }

    /// A link of a linked model: shown under its parent, never loaded.
    bool getIsNestedLink() const { return m_parentLinkId.isValid(); }
    ElementId getParentLinkId() const { return m_parentLinkId; }
    void setParentLinkId(ElementId parent) { modify(m_parentLinkId, parent); }

    /// Set to be unloaded for the current user of a workshared copy.
    bool shouldLocallyUnload() const;
    /// Needs a transaction. Only in a workshared copy; elsewhere nothing changes.
    void setShouldLocallyUnload_(bool unload, ISaveSharedCoordinatesCallback* callback);

    /// Whether the host wants the model loaded: not unloaded for everyone, nor for the current user.
    bool wantsLoaded() const;
    /// The loaded linked document, or null. With `loadIfNeeded`, one that is wanted but not loaded is loaded.
    ADocument* getOtherADoc(bool loadIfNeeded) const;
    /// Whether another open document has a loaded link to the same file.
    bool isLoadedIntoOtherOpenDoc() const;

    /// Needs a transaction. Reads the file again; when that fails, the link is left unloaded. The result names why.
    void reloadOrUnloadIfFailure(ADocument* host, LinkLoadResult* result);
    /// Needs a transaction. Unloads for everyone; with `keepIfShared` false the model goes from every other host too.
    void unloadInternal(ADocument* host, bool keepIfShared, ISaveSharedCoordinatesCallback* callback);

    ExternalResourceReferenceMap getExternalResourceReferences() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ExternalResourceReference m_reference;
    ElementId m_parentLinkId;
    bool m_globallyUnloaded = false;
};

inline constexpr Fact<AString> linkFilePath{"linkFilePath"};
inline constexpr Fact<bool> linkIsToContentDocument{"linkIsToContentDocument"};
inline constexpr Fact<bool> linkIsGeneratedFromIFC{"linkIsGeneratedFromIFC"};
inline constexpr Fact<bool> linkIsWorkshared{"linkIsWorkshared"};
/// The link's shared position was changed here and is not yet saved in its file.
inline constexpr Fact<bool> linkHasUnsavedLocations{"linkHasUnsavedLocations"};
/// Of a document: its links may be neither loaded nor unloaded.
inline constexpr Fact<bool> linkLoadingDisabled{"linkLoadingDisabled"};

namespace TalvoLinkUtils {

/// Read-only documents, families, linked documents and edit modes neither load nor unload links.
bool isLinkLoadUnloadCommandDisabledInDocument(const ADocument* document);

} // namespace TalvoLinkUtils

bool isGeneratedFromIFC(const TlxLinkSymbol* link);

} // namespace tlv
