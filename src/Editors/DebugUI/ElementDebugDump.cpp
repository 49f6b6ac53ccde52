// What the element debug editor writes for each of its dump modes.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Journal/FYI.h"
#include "DebugEditor.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Debug/ElementDump.h"
#include "TalvoDB/Debug/ElementRelations.h"
#include "TalvoDB/Debug/HistoryDump.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/AppInfo.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Links/ContentDocuments.h"
#include "TalvoDB/Materials/MaterialElem.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {
namespace {

// Consulted only when `episodeDumpVeryVerbose` is off, because the full dump leaves
// `dumpElementsOfEpisode` before any summary line is written. It adds the ids to the count and
// does not replace the count.
DebugModes::DebugMode
    episodeDumpVerbose("EpisodeDumpVerbose", DebugModes::Category::Testing,
                       "When dumping 'As Elements in Episode', list all ElementIds, comma-separated, single line.");
// Takes precedence over `episodeDumpVerbose`: with both set, the elements are dumped under
// headings and no summary lines appear.
DebugModes::DebugMode
    episodeDumpVeryVerbose("EpisodeDumpVeryVerbose", DebugModes::Category::Testing,
                           "When dumping 'As Elements in Episode', dump every single Element in the episode.");
// Read at the time of an `ElementJson` dump, so switching it affects the next element dumped. It
// adds one result line between the JSON text and the end marker.
DebugModes::DebugMode testJsonRoundTripMode("TestJsonRoundTrip", DebugModes::Category::General,
                                            "When dump element JSON, test round trip too");

using DumpMode = DebugEditor::DumpMode;

// The file names also serve as the keys of `DumpFiles`, so two kinds of dump that shared a name
// would write into one context.
constexpr char geometryDumpFile[] = "geometry_dump.txt";
constexpr char appInfoDumpEnd[] = "--- AppInfoDump END ---\n";
/// Typed in the YAML mode of application information, it asks for the document's whole manager.
constexpr std::int64_t wholeAppInfoManager = -1;
// Used by the verbosity modes only; the JSON and YAML forms of the graphics go to the output and
// open no file.
constexpr char grepDumpFile[] = "grep_dump.txt";

/// The files of one dump, each made afresh at its first use, so that a dump of several elements keeps them all.
class DumpFiles {
public:
    /// Null, after telling the developer, when the file cannot be made.
    ADumpContext* get(const char* name)
    {
        // Indexing inserts a null entry for a new name, and the reference lets the code below fill
        // that same entry. A failed open leaves it null, so the next element that needs the file
        // tries again and the message is shown again.
        Owner<ADumpContext>& context = m_contexts[name];
        if (!context) {
            Owner<FileUtil::TextFile> file = openDumpFile(FilePath(name));
            if (!file) {
                stdMessageBoxAsIs(AString::format("The dump file %s cannot be written here.", name));
                return nullptr;
            }
            context = std::make_unique<ADumpContext>(std::move(file));
        }
        // The map keeps ownership. The pointer is good for as long as this `DumpFiles` lives,
        // which is one run of `dumpSelection`.
        return context.get();
    }

private:
    Map<std::string, Owner<ADumpContext>> m_contexts;
};

/// What a scene holds of one element, counted as the painter batches it.
class SceneCounter final : public GVisitor {
public:
    int batches = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    std::size_t lines = 0;

private:
    bool enter(const GNode& node, const GContext&) override
    {
        // A node counts as a batch when it carries a style of its own. A node without one adds
        // nothing here, but its meshes and lines are still counted by the other two overrides.
        batches += node.style() ? 1 : 0;
        // Returning true lets the traversal go on into the node, so nested geometry is counted as
        // well.
        return true;
    }
    void visitTriangles(const GNode&, const Mesh& mesh, const GContext&) override
    {
        vertices += mesh.vertices.size();
        triangles += mesh.triangles.size();
    }
    void visitLines(const GNode&, std::span<const XYZ> points, const GContext&) override
    {
        vertices += points.size();
        // The points form one connected polyline, so 5 points add 5 vertices and 4 lines.
        lines += points.size() - 1;
    }
};

AString grepLabel(const DBView* view, const GRepPtr& viewRep, const GRepPtr& modelRep, ElementId id)
{
    // The order of the tests matters. Both null is settled first, since two null pointers would
    // also compare equal further down. A missing view and a missing view representation share one
    // label. The last test compares the pointers, not the geometry behind them.
    const char* kind = !viewRep && !modelRep ? "Grep"
                       : !view || !viewRep   ? "Model grep (not visible in the view)"
                       : viewRep == modelRep ? "Model grep"
                                             : "View-specific grep";
    return AString::format("%s [ElemId = %d]", kind, id.value());
}

// The title is written without a line break, so what follows it continues on the same line. The
// set is copied into a list because `dumpElementIds` is given a sequence of ids, here in the order
// the set yields them.
void dumpIds(ADumpContext& output, const ADocument& document, const char* title, const Set<ElementId>& ids)
{
    output.write(title);
    dumpElementIds(output, document, {ids.begin(), ids.end()});
}

// Does not check the partition itself. Both callers ask `partitionExists` first, which also
// ensures that the document is shared before its workset service is used for the owner and the
// open state.
void dumpWorksetPartition(ADumpContext& output, const ADocument& document, PartitionId partition)
{
    const AString owner = document.service<Worksets>().ownerOf(partition);
    output.printf("Partition %d, owner \"%s\", %s\n", partition, owner,
                  document.service<Worksets>().isOpen(partition) ? "open" : "closed");
}

/// A workset of the document's table; a document that is not shared has none.
bool partitionExists(const ADocument& document, PartitionId partition)
{
    // The order keeps the workset table from being consulted in a document that is not shared.
    return document.isWorksharingEnabled() && document.service<Worksets>().names().contains(partition);
}

// Walks the whole element table and compares one fact per element, so the cost grows with the
// document and not with the size of the workset. Ids from the table are dereferenced without a
// null test, which relies on the table listing only elements that can be fetched.
Arr<ElementId> elementsOnPartition(const ADocument& document, PartitionId partition)
{
    Arr<ElementId> ids;
    for (const ElementId id : document.elements().all()) {
        if (document.getElement(id)->fact(worksetId) == partition)
            ids.push_back(id);
    }
    return ids;
}

/// "ADoc <GUID> has <count> related elems", with the ids when the developer asks for them.
void dumpRelatedElemsLine(ADumpContext& output, const GUIDvalue& content, const Arr<ElementId>& ids)
{
    // An empty list gives no line at all, so a document in which the episode touched nothing
    // leaves no trace in the summary.
    if (ids.empty())
        return;
    output.printf("ADoc %s has %d related elems", content.asAString(), static_cast<int>(ids.size()));
    // The line is built in pieces and the line break comes last. For the ids 12, 15 and 18 it ends
    // in "has 3 related elems: 12, 15, 18", or right after "elems" when the mode is off.
    if (episodeDumpVerbose.isSet()) {
        AString list;
        for (const ElementId id : ids)
            list += AString(list.empty() ? "" : ", ") + AString::format("%I64d", id.value());
        output.printf(": %s", list);
    }
    output.write("\n");
}

/// The elements of each loaded document that have the episode in their history, live and deleted.
void dumpElementsOfEpisode(ADumpContext& output, const ADocument& document, const Episode& episode)
{
    // The callback runs once per document that the visitor reports and must use the `id` it
    // receives there: the graveyard is searched in `content`, not in `document`, so the number
    // looked up in the host is not the one to pass on.
    visitContent4Episode(
        document, episode,
        [&](const GUIDvalue& guid, const ADocument& content, EpisodeId id, const Arr<ElementId>& ids) {
            // The short form writes up to two lines of the same wording, live elements first and
            // deleted ones second. Deleted elements are known only from their graveyard records,
            // so their ids are collected from those before they can be counted.
            if (!episodeDumpVeryVerbose.isSet()) {
                Arr<ElementId> deleted;
                dumpGraveyardRecsWithEpisode(content, id,
                                             [&](const GraveyardRec& rec) { deleted.push_back(ElementId(rec.id)); });
                dumpRelatedElemsLine(output, guid, ids);
                dumpRelatedElemsLine(output, guid, deleted);
                return;
            }
            // The inner block ends the indentation before the second heading, so that both
            // headings stand at the same level. The second scope can simply run to the end of the
            // callback.
            output.printf("Elements with this episode in history in ADoc %s:\n", guid.asAString());
            {
                const ADumpContext::IndentScope indent(output);
                dumpElementIds(output, content, ids);
            }
            output.printf("Deleted elements with this episode in history in ADoc %s:\n", guid.asAString());
            const ADumpContext::IndentScope indent(output);
            dumpGraveyardRecsWithEpisode(content, id, makeGraveyardDumpCB(output, content));
        });
}

/// The episode of the number's low 32 bits; with its elements in the mode that asks for them, or for a negative
/// number.
void dumpEpisode(ADumpContext& output, const ADocument& document, std::int64_t number, bool withElements)
{
    // The sign is only a request for the element list, so the id is the absolute value. Typing -57
    // gives id 57 with its elements. Typing 4294967239 also has -57 in its low 32 bits and gives
    // id 57, but the number itself is positive, so no list follows. Widening again before `abs`
    // keeps the smallest 32-bit value from overflowing.
    const EpisodeId id = std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(number)));
    const DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
    const Episode* episode = history.getEpisode(id);
    if (!episode) {
        // Shows the number as typed, not the id derived from it.
        output.printf("Episode %I64d does not exist.\n", number);
        return;
    }
    const bool valid = history.isValid(id);
    // The increment table is asked only for a valid episode. If its last greatest episode is 40,
    // episode 38 is printed as common 1 and episode 41 as common 0.
    const bool common =
        valid && id <= history.getIncrementTable().lastGreatestEpisodeId(DocumentIncrementTable::ownTable);
    output.printf("Episode %d, guid %s:\n", id, episode->guid.asAString());
    output.printf(" valid: %d, strength %d, common %d\n", valid ? 1 : 0, 0, common ? 1 : 0);
    if (withElements || number < 0)
        dumpElementsOfEpisode(output, document, *episode);
}

/// What a mode that has nothing to dump here says: a number outside the table, or the view's geometry without a view.
void warnOfModeWithoutBranch()
{
    dbgWarn("dumpMode not implemented");
}

/// The model's geometry of the element, or the view's, into the geometry file.
void dumpGeometry(ADumpContext& output, DumpFiles& files, const Element& element, const DBView* view, bool ofView)
{
    // Checked before the file is requested, so a view mode without a view creates no geometry
    // file. A view that merely has no geometry for the element does go on, and `dumpGNodeToFile`
    // then writes a "No ..." line.
    if (ofView && !view) {
        warnOfModeWithoutBranch();
        return;
    }
    if (ADumpContext* file = files.get(geometryDumpFile)) {
        const GRepPtr rep = ofView ? view->getGRep_Impl(element.getId()) : element.getGRep();
        dumpGNodeToFile(output, *file, rep.get(), ofView ? "view-specific geometry" : "model-level geometry");
    }
}

/// The graphics that the view shows of the element, else the model's: as JSON or YAML into the output, or at a
/// verbosity into the graphics file.
void dumpGRep(ADumpContext& output, DumpFiles& files, const Element& element, DumpMode mode, const DBView* view)
{
    // The view's representation wins and the model's is the fallback, so `rep` is null only when
    // both are missing. The text forms must stop at that point because they dereference it, while
    // the file branch passes the null on to `dumpGNodeToFile`, which can handle it.
    const ElementId id = element.getId();
    const GRepPtr viewRep = view ? view->getGRep_Impl(id) : nullptr;
    const GRepPtr modelRep = element.getGRep();
    const GRepPtr rep = viewRep ? viewRep : modelRep;
    const AString label = grepLabel(view, viewRep, rep, id);
    if (mode == DumpMode::GrepJson || mode == DumpMode::GrepYaml) {
        if (!rep) {
            output.write("GRep is NULL!\n");
            return;
        }
        output.printf("Element %s\n%s\n", dumpElementOneLine(element), label);
        // A line break is added after the JSON only; the YAML text is written as it comes,
        // directly before the end marker.
        output.write(mode == DumpMode::GrepJson ? AString(gnodeToJson(*rep, compactJson)) + "\n"
                                                : AString(gnodeToYaml(*rep)));
        output.write("--- GRep YAML/JSON dump END ---\n");
    } else if (ADumpContext* file = files.get(grepDumpFile)) {
        // The level is the distance from `GrepVerbosity0`, so `GrepVerbosity2` gives 2. This holds
        // only while the three enumerators stay consecutive and in this order.
        const int verbosity = static_cast<int>(mode) - static_cast<int>(DumpMode::GrepVerbosity0);
        // The output context is shared with other dumps, so its own verbosity is remembered and
        // put back. The file context serves just the graphics dumps of this run, and each of them
        // sets the level again.
        const int outputVerbosity = output.verbosity();
        file->setVerbosity(verbosity);
        output.setVerbosity(verbosity);
        dumpGNodeToFile(output, *file, rep.get(), label);
        output.setVerbosity(outputVerbosity);
    }
}

// Reports the model's geometry, not the view's. An element without any still gets its line, with 0
// faces and 0 edges.
void dumpTaggedGeometryCounts(ADumpContext& output, const Element& element)
{
    int faces = 0, edges = 0;
    if (const GRepPtr rep = element.getGRep()) {
        // A local class cannot use the variables of the function around it, hence the two
        // pointers, which must be set before the traversal. Each visit adds one at most: a tagged
        // face made of 12 triangles counts as 1, and an untagged node adds 0.
        struct Counter final : GVisitor {
            int* faces;
            int* edges;
            void visitTriangles(const GNode& node, const Mesh&, const GContext&) override
            {
                *faces += node.tag() != GNode::noTag;
            }
            void visitLines(const GNode& node, std::span<const XYZ>, const GContext&) override
            {
                *edges += node.tag() != GNode::noTag;
            }
        } counter;
        counter.faces = &faces;
        counter.edges = &edges;
        counter.traverse(*rep);
    }
    output.printf("Element id=%I64d: %d tagged faces, %d tagged edges\n", element.getId().value(), faces, edges);
}

/// What a regeneration that starts at the element goes through, and with `withParents` the elements it follows.
void dumpRegenerationSteps(ADumpContext& output, const ADocument& document, const Element& element, bool withParents)
{
    output.printf("Regeneration steps of %s:\n", dumpElementOneLine(element));
    const ADumpContext::IndentScope indent(output);
    const ElementId start[] = {element.getId()};
    for (const ElementId step : document.elements().affectedBy(start))
        output.printf("%s\n", dumpElementOneLine(*document.getElement(step)));
    if (!withParents)
        return;
    output.write("Followed elements:\n");
    // Nests inside the first scope, so the followed elements stand one level deeper than their
    // heading, which is itself level with the steps.
    const ADumpContext::IndentScope parents(output);
    for (const ElementLink& link : element.links()) {
        if (const Element* parent = hasLink(link.kind, Link::Follows) ? document.getElement(link.target) : nullptr)
            output.printf("%s\n", dumpElementOneLine(*parent));
    }
}

void dumpSceneData(ADumpContext& output, const DBView* view, ElementId id)
{
    // A missing view and an element absent from the view's scene end in the same message. Elements
    // of a loaded model take this path too, since `dumpSelection` clears the view for them.
    const GSceneEntry* entry = view ? view->getScene()->find(id) : nullptr;
    if (!entry) {
        output.printf("Element %d has no scene data in this view.\n", id.value());
        return;
    }
    SceneCounter counter;
    counter.traverse(*entry->rep);
    output.printf("Scene data of element %d: %d batches, %d vertices, %d triangles, %d lines\n", id.value(),
                  counter.batches, counter.vertices, counter.triangles, counter.lines);
}

// Runs for one element that is known to exist. `view` may be null, and the branches that use it
// deal with that themselves. Cases that open an `IndentScope` have braces of their own, so the
// indentation ends with the case.
void dumpElementByMode(ADumpContext& output, DumpFiles& files, const ADocument& document, const Element& element,
                       DumpMode mode, const DBView* view)
{
    const ElementId id = element.getId();
    switch (mode) {
    case DumpMode::Element:
    case DumpMode::ElementGeometryAndMemory:
        dumpElem(output, element, mode == DumpMode::ElementGeometryAndMemory);
        if (mode == DumpMode::ElementGeometryAndMemory)
            dumpMemoryUse(output, element);
        break;
    case DumpMode::ElementShort:
        output.printf("%s\n", dumpElementOneLine(element));
        break;
    case DumpMode::ElementJson:
        output.printf("%s\n%s\n", dumpElementOneLine(element), AString(elementToJson(element, 3)));
        if (testJsonRoundTripMode.isSet()) {
            const AString difference = testJsonRoundTrip(element);
            output.printf("JSON round trip: %s\n", difference.empty() ? AString("the same") : difference);
        }
        output.write("--- Element JSON dump END ---\n");
        break;
    case DumpMode::ElementYaml:
        output.printf("%s\n%s", dumpElementOneLine(element), AString(elementToYaml(element)));
        output.write("--- Element YAML dump END ---\n");
        break;
    case DumpMode::GeometryOnly:
    case DumpMode::ViewSpecificGeometry:
        dumpGeometry(output, files, element, view, mode == DumpMode::ViewSpecificGeometry);
        break;
    case DumpMode::GeomTable:
        output.printf("Element id=%I64d\n", id.value());
        dumpGeomTable(output, element);
        break;
    case DumpMode::GrepVerbosity0:
    case DumpMode::GrepVerbosity1:
    case DumpMode::GrepVerbosity2:
    case DumpMode::GrepJson:
    case DumpMode::GrepYaml:
        dumpGRep(output, files, element, mode, view);
        break;
    case DumpMode::GeomTableStatistics:
        dumpTaggedGeometryCounts(output, element);
        break;
    // Writes nothing when the document is not shared or the element's workset is not in the table.
    case DumpMode::Partition:
        if (partitionExists(document, element.fact(worksetId)))
            dumpWorksetPartition(output, document, element.fact(worksetId));
        break;
    case DumpMode::DeletionParents: {
        Set<ElementId> total, partial;
        addDeletionParentsToSets(element, &total, &partial);
        output.printf("\nElement: %s\n", dumpElementOneLine(element));
        const ADumpContext::IndentScope indent(output);
        dumpIds(output, document, "TotalParents: ", total);
        dumpIds(output, document, "PartialParents: ", partial);
        break;
    }
    case DumpMode::DeletionParentsAll: {
        Set<ElementId> total, partial;
        addAllDeletionParents(document, id, &total, &partial);
        output.printf("\nElement: %s\n", dumpElementOneLine(element));
        const ADumpContext::IndentScope indent(output);
        dumpIds(output, document, "All Total: ", total);
        dumpIds(output, document, "All Partial: ", partial);
        break;
    }
    case DumpMode::Children: {
        output.printf("\nElement: %s\n", dumpElementOneLine(element));
        const ADumpContext::IndentScope indent(output);
        output.write("Children: ");
        dumpElementIds(output, document, childrenOfElement(document, id));
        break;
    }
    case DumpMode::RegenSteps:
    case DumpMode::RegenStepsWithParents:
        dumpRegenerationSteps(output, document, element, mode == DumpMode::RegenStepsWithParents);
        break;
    case DumpMode::SceneData:
        dumpSceneData(output, view, id);
        break;
    case DumpMode::Members:
        output.printf("Members of %s:", dumpElementOneLine(element));
        dumpElementIds(output, document, document.elements().membersOf(id));
        break;
    case DumpMode::FamilyInstances: {
        // The cast serves only as a test that the element can have instances; the search itself
        // goes by id. The message box appears once for each selected element that fails it.
        const auto* symbol = kindCast<FamilySymbol>(&element);
        if (!symbol) {
            stdMessageBoxAsIs("not a family");
            break;
        }
        output.printf("Instances of %s:", dumpElementOneLine(element));
        dumpElementIds(output, document, document.elements().ofType(id));
        break;
    }
    case DumpMode::ClassesCategoryAndType:
        dumpElementClassesCategoryAndType(output, element);
        break;
    case DumpMode::CheckElementConsistency:
        runElementConsistencyChecks(output, element);
        break;
    case DumpMode::CheckPartitionConsistency:
        if (document.isWorksharingEnabled()) {
            const PartitionId partition = element.fact(worksetId);
            output.printf("Element %d is on partition %d%s\n", id.value(), partition,
                          document.service<Worksets>().isOpen(partition) ? "." : ", which is closed.");
        }
        break;
    case DumpMode::AnalyticalSupports:
    case DumpMode::AnalyticalAutoDetect:
        output.write("No structural analysis in this program.\n");
        break;
    case DumpMode::DynamicUpdate:
        output.write("No dynamic update info.");
        break;
    case DumpMode::GeomStepHistory:
        output.write("No history of geometry steps is kept in this program.\n");
        break;
    default:
        // A number outside the table, from a journal or typed by hand.
        warnOfModeWithoutBranch();
        break;
    }
    // The cases leave by `break` and not by `return`, so this flush is reached and the text of one
    // element is out before the next one starts.
    output.Flush();
}

} // namespace

// The file receives the dump in either case. The copy in the output, headed by the label and
// indented, is left out while a journal file is playing. A null node is allowed and gives one line
// saying that there is none.
void dumpGNodeToFile(ADumpContext& output, ADumpContext& file, const GNode* node, const AString& label)
{
    const bool playing = FYI::filePlaying() != nullptr;
    if (node) {
        dumpGNode(file, *node);
        if (!playing) {
            output.printf("%s:\n", label);
            const ADumpContext::IndentScope indent(output);
            dumpGNode(output, *node);
        }
    } else {
        file.printf("No %s.\n", label);
        if (!playing)
            output.printf("No %s.\n", label);
    }
    file.Flush();
}

// Chooses the document and the ids, writes a heading, then sends the mode one of three ways: the
// deletion modes handled here work on the ids together, the numbered modes go to
// `dumpTypedNumbers`, and the remaining modes go element by element to `dumpElementByMode`.
void DebugEditor::dumpSelection(DumpMode mode)
{
    ADocument* document = getADocument();
    const DBView* view = getDBView();
    Arr<ElementId> ids = editorSelection().getSelectedElements();
    AString label = "<Host>";
    // Typed ids of a loaded model are dumped there, without a view of it.
    if (ids.empty() && m_documentGuid.isValid()) {
        document = ContentDocuments::find(m_documentGuid);
        if (!document) {
            dbgWarn("Content Doc with such GUID does not exist!");
            return;
        }
        // Document, ids, view and label change together. Ids have meaning only in their own
        // document, so keeping the host's view would look up foreign ids in it.
        ids = m_typedIds;
        view = nullptr;
        label = m_documentGuid.asAString();
    }
    ADumpContext& output = dbgOut();
    output.printf("======= %s in ADoc %s =======\n", DumpIdDialog::modeName(static_cast<int>(mode)), label);

    // Declared outside the element loop so that the elements share the contexts; they are closed
    // when this method returns.
    DumpFiles files;
    if (mode == DumpMode::DeletionClosure) {
        Set<ElementId> closure;
        // The closure is computed for the selection as a whole, so an element reached from two
        // selected ones is listed once in the resulting set.
        document->computeDeletionClosure(ids, &closure);
        output.write("\nSelection: ");
        const ADumpContext::IndentScope indent(output);
        dumpElementIds(output, *document, ids);
        output.write("results: ");
        dumpElementIds(output, *document, {closure.begin(), closure.end()});
    } else if (mode == DumpMode::DeletionPath) {
        if (ids.size() != 2) {
            stdMessageBoxAsIs("Specify TWO elems: <childId>;<parentId>");
        } else {
            // Both directions are tried, so the order of the two ids does not decide whether a
            // path is found. For 10 and 20 the paths from 20 to 10 come first, then those from 10
            // to 20. A path is printed as one line, such as "20;15;10".
            for (const auto& [child, parent] : {std::pair(ids[1], ids[0]), std::pair(ids[0], ids[1])}) {
                output.printf("Deletion paths from %d to %d:\n", child.value(), parent.value());
                const ADumpContext::IndentScope indent(output);
                for (const Arr<ElementId>& path : deletionPaths(*document, child, parent)) {
                    AString text;
                    for (const ElementId step : path)
                        text += AString(text.empty() ? "" : ";") + AString::format("%d", step.value());
                    output.printf("%s\n", text);
                }
            }
        }
    } else if (static_cast<int>(mode) >= static_cast<int>(DumpMode::AsEpisode) &&
               static_cast<int>(mode) <= static_cast<int>(DumpMode::AsAppInfoYaml)) {
        // The range test depends on the order of the enumerators: a mode placed between
        // `AsEpisode` and `AsAppInfoYaml` is treated as one that takes numbers, and a mode outside
        // them gets elements.
        dumpTypedNumbers(mode);
    } else {
        for (const ElementId id : ids) {
            // Ids that no longer lead to an element are passed over silently.
            if (const Element* element = document->getElement(id))
                dumpElementByMode(output, files, *document, *element, mode, view);
        }
    }
    output.Flush();
}

// Here the typed values are plain numbers whose meaning the mode decides: partition, episode,
// graveyard record, material or application information. A number that finds nothing gets a
// message and the loop goes on with the next one.
void DebugEditor::dumpTypedNumbers(DumpMode mode)
{
    ADumpContext& output = dbgOut();
    const ADocument& document = *getADocument();
    for (const std::int64_t number : m_typedNumbers) {
        switch (mode) {
        case DumpMode::AsPartition:
        case DumpMode::AsElementsOnPartition: {
            const auto partition = static_cast<PartitionId>(number);
            if (partitionExists(document, partition))
                dumpWorksetPartition(output, document, partition);
            else
                output.printf("Partition %I64d does not exist.\n", number);
            if (mode == DumpMode::AsElementsOnPartition && !document.isWorksharingEnabled()) {
                output.write("Worksets not enabled.\n");
                // Leaves the method and not just this number, because worksharing belongs to the
                // document and the answer would be the same for the numbers that remain.
                return;
            }
            // Reached for a partition that is not in the table as well, provided the document is
            // shared, so elements and graveyard records that still carry such a number can be
            // found.
            if (mode == DumpMode::AsElementsOnPartition) {
                output.write("Elements with this partition: \n");
                {
                    const ADumpContext::IndentScope indent(output);
                    dumpElementIds(output, document, elementsOnPartition(document, partition));
                }
                output.write("Deleted elements with this partition: \n");
                const ADumpContext::IndentScope indent(output);
                dumpGraveyardRecsWithPartition(output, document, partition);
            }
            break;
        }
        case DumpMode::AsEpisode:
        case DumpMode::AsElementsInEpisode:
            dumpEpisode(output, document, number, mode == DumpMode::AsElementsInEpisode);
            break;
        case DumpMode::AsGraveyardRec:
            dumpGraveyardRec(output, document, number);
            break;
        case DumpMode::AsMaterial:
            // The document's material table is the index of its material elements.
            if (const auto* element = document.getElement<MaterialElem>(ElementId(number))) {
                const Material& material = element->getMaterial();
                output.printf("Material %I64d \"%s\", transparency:%g, surfPat:%I64d\n", number, material.getName(),
                              material.getTransparency(), material.getSurfacePatternId().value());
            } else {
                output.printf("Material %I64d does not exist\n", number);
            }
            break;
        case DumpMode::AsAppInfo:
            dumpAppInfo(output, document, static_cast<std::int32_t>(number));
            break;
        case DumpMode::AsAppInfoJson:
            // The lookup uses the low 32 bits, while the message repeats the number as typed. The
            // end marker is written only after a successful dump here; the YAML branch writes it
            // after its error line too.
            if (AppInfo* info = document.service<AppInfoManager>().getAppInfo(static_cast<std::int32_t>(number))) {
                output.printf("%s\n", appInfoToJson(*info, compactJson));
                output.write(appInfoDumpEnd);
            } else {
                output.printf("*** No such AppInfo: %I64d\n", number);
            }
            break;
        // Handles `AsAppInfoYaml`, and would also receive a new mode of the numbered range that
        // has no case above. The test for the whole manager comes first, so -1 is not looked up as
        // an ordinary key in this mode.
        default:
            if (number == wholeAppInfoManager)
                output.write(appInfoManagerToYaml(document.service<AppInfoManager>()));
            else if (AppInfo* info = document.service<AppInfoManager>().getAppInfo(static_cast<std::int32_t>(number)))
                output.write(appInfoToYaml(*info));
            else
                output.printf("*** No such AppInfo: %I64d\n", number);
            output.write(appInfoDumpEnd);
            break;
        }
    }
}

} // namespace tlv
