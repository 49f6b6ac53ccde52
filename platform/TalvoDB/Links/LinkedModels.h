#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GNode.h"
#include "TalvoDB/Graphics/PlanRange.h"
#include "TalvoDB/Links/LinkLoadResult.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"

#include <functional>
#include <optional>

namespace tlv {

class ADocument;
class DBView;
class TlxLinkSymbol;

/// The linked models of the run: each file is loaded once, as a read-only document (`isLinked`), and shared by every
/// open host that links it. A model goes when no open host wants it loaded any more.
///
/// The graphics of a loaded model are built once per load, for the model and for each plan range that asks, and
/// each instance shows them through its transform.
class LinkedModels {
public:
    /// Reads a model file into a linked document; the layer that knows files installs it.
    struct OpenOutcome {
        ADocument* document = nullptr;
        LinkLoadResultType failure = LinkLoadResultType::Loaded;
    };
    using Opener = std::function<OpenOutcome(const AString& path)>;
    /// The paths of the links that a model file holds, without loading it; nothing for a file that cannot be read.
    using LinkPathReader = std::function<Arr<AString>(const AString& path)>;

    static LinkedModels& get();
    void setOpener(Opener opener, LinkPathReader linkPaths);

    /// Loads the link's file for the host, or finds it loaded. A file that is the host, or that leads back to it
    /// through its own links, is refused with `LinksToItsHost`. A link to a server's resource asks the server for its
    /// file first; what the server answered is put in `served`, with the result as its content.
    LinkLoadResult load(const ADocument& host, const TlxLinkSymbol& link, ExternalResourceLoadData* served = nullptr);
    /// What a load would answer of a link whose file is the host, the central model of which the host is a local copy,
    /// or a file that leads back to either through its own links: `LinksToItsHost`; else `Loaded`. Nothing is
    /// loaded, so that a link that stays unloaded is refused as one that loads.
    LinkLoadResult checkAgainstItsHost(const ADocument& host, const TlxLinkSymbol& link);
    /// Reads the file again, for every host that shares it.
    LinkLoadResult reload(const ADocument& host, const TlxLinkSymbol& link);
    /// Null when the file is not loaded.
    ADocument* find(const AString& path) const;
    /// Every loaded model, in the order in which they were loaded, with its path.
    Arr<std::pair<AString, ADocument*>> loaded() const;
    /// Closes the linked document now, whoever else uses it; every open host is redrawn.
    void release(const AString& path);
    /// Drops a linked document that is being closed from elsewhere.
    void forget(const ADocument& linked);
    /// Closes the linked documents that no open host wants loaded any more.
    void releaseUnwanted();

    /// What an instance shows: the model's graphics, or what a plan of the host at its range sees of them (the host's
    /// view stands in for one of the linked model). An instance that is `raisedBy` above the host's origin is cut
    /// where the host's plan cuts. Null when the file is not loaded.
    GNodePtr getGraphics(const AString& path, const DBView* hostView, double raisedBy = 0);

    /// The host's links, loaded as far as they can be, with what came of each. Nested links are never loaded. What
    /// servers answered for links to their resources is added to `served`.
    Map<AString, LinkLoadResult> loadLinksOf(ADocument& host, Arr<ExternalResourceLoadData>* served = nullptr);

    /// Brings what is loaded in line with what the host's links want, after undo, redo or a rollback changed them.
    /// Nothing is reported: the model was loaded before.
    void followLinksOf(ADocument& host);

    /// Has every view of the host draw its link instances afresh.
    static void redrawInstancesOf(ADocument& host);

private:
    /// What the host's view decides of the linked elements: its plan range, if any, and the categories it hides.
    struct GraphicsKey {
        std::optional<PlanRange> range;
        Set<ElementId> hiddenCategories;
        bool operator==(const GraphicsKey&) const = default;
    };

    struct Entry {
        AString path;
        ADocument* document = nullptr;
        Arr<std::pair<GraphicsKey, GNodePtr>> graphics;
    };

    LinkedModels() = default;
    Entry* findEntry(const AString& path);
    const Entry* findEntry(const AString& path) const;
    /// Opens `file` as the linked model known by `key`.
    LinkLoadResult openFile(const ADocument& host, const AString& key, const AString& file, LinkLoadResult result);
    bool leadsTo(const AString& path, const Arr<AString>& hostFiles, Set<AString>& seen) const;
    void addNestedLinkTypes(ADocument& host, const TlxLinkSymbol& link, ADocument& linked);
    void closeEntry(std::size_t index);
    void redrawHostsOf(const AString& path);

    Arr<Entry> m_entries;
    Opener m_opener;
    LinkPathReader m_linkPaths;
};

/// The same file under one spelling, so that two hosts find one linked model.
AString normalizedLinkPath(const AString& path);

} // namespace tlv
