#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoUI/Editors/DebugUI/DumpIdDialog.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

namespace FileUtil {
class TextFile;
}
class ADumpContext;
class GNode;

/// Dumps picked or typed elements in one of the modes of its bar, or runs one of the bar's element actions on them.
/// A click fills the bar's ids and dumps them; Dump and Return dump what the ids say, and the action button runs the
/// chosen action on them.
class DebugEditor final : public PickEditor {
public:
    /// The positions of the bar's mode list.
    enum class DumpMode : int {
        Element = 0,
        ElementShort = 1,
        ElementGeometryAndMemory = 2,
        ElementJson = 3,
        ElementYaml = 4,
        GeometryOnly = 5,
        ViewSpecificGeometry = 6,
        GeomTable = 7,
        GrepVerbosity0 = 8,
        GrepVerbosity1 = 9,
        GrepVerbosity2 = 10,
        GrepJson = 11,
        GrepYaml = 12,
        GeomStepHistory = 13,
        GeomTableStatistics = 14,
        Partition = 15,
        DeletionParents = 16,
        DeletionParentsAll = 17,
        DeletionClosure = 18,
        DeletionPath = 19,
        Children = 20,
        RegenSteps = 21,
        RegenStepsWithParents = 22,
        SceneData = 23,
        Members = 24,
        FamilyInstances = 25,
        AsEpisode = 26,
        AsPartition = 27,
        AsElementsInEpisode = 28,
        AsElementsOnPartition = 29,
        AsGraveyardRec = 30,
        AsMaterial = 31,
        AsAppInfo = 32,
        AsAppInfoJson = 33,
        AsAppInfoYaml = 34,
        ClassesCategoryAndType = 35,
        CheckElementConsistency = 36,
        CheckPartitionConsistency = 37,
        AnalyticalSupports = 38,
        AnalyticalAutoDetect = 39,
        DynamicUpdate = 40,
    };

    /// The positions of the bar's action list.
    enum class ElemDebugAction : int {
        Show = 0,
        Regenerate = 1,
        RegenerateAndCompare = 2,
        Edit = 3,
        DeleteSelected = 4,
        DeleteUnrelated = 5,
        ComputeVolumes = 6,
        ComputeSurfaceAreas = 7,
        ComputeCentroids = 8,
        Maximize3dExtents = 9,
        UpdateViewSpecificGRep = 10,
        CheckForInaccuracies = 11,
        WhyNotVisible = 12,
        ExportEdges = 13,
    };

    /// What reading the typed ids came to.
    enum class Reading { Read = 0, Failed = 1, NothingFound = 7 };

    explicit DebugEditor(ADocument* document);
    ~DebugEditor() override;

    ResourceId statusPrompt() const override { return {}; }
    bool restartOnViewSwitch() const override { return false; }
    bool onCommand(CoreId command, EditorResult* result) override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onLoadEditor() override;
    bool enableDeleteButton() const override { return true; }

    /// Reads the bar's ids into the selection. For an action, the text is read as element ids whatever the mode.
    Reading readIdsFromDialog(bool forAction);
    void dumpSelection(DumpMode mode);
    /// 0 when the action did what it does.
    int debugSelection(ElemDebugAction action);

    DumpIdDialog* dialogBar() const { return m_bar.get(); }

private:
    Selection& editorSelection() { return *getSelectionPtr(); }
    void dumpTypedNumbers(DumpMode mode);

    Owner<DumpIdDialog> m_bar;
    Selection m_ownSelection;
    Arr<std::int64_t> m_typedNumbers;
    Arr<ElementId> m_typedIds;
    /// Of the loaded model that the typed ids lie in; the null GUID when they are the host's.
    GUIDvalue m_documentGuid;
};

/// Reads the numbers of a text of typed ids one after another, where the text stands: it must outlive the reader
/// unchanged. Whatever separates the numbers, a text that begins with no digit gives 0 first. A prefix before a colon
/// names a document: "any", or a GUID; any other prefix is read as numbers too.
class TypedIdReader {
public:
    explicit TypedIdReader(const AString& text);

    /// What the prefix names; empty where it names no document.
    const AString& documentName() const { return m_documentName; }
    /// False once all are read.
    bool next(std::int64_t* number);

private:
    const char16_t* m_position;
    const char16_t* m_end;
    AString m_documentName;
    bool m_started = false;
};

/// All the numbers of the text, as `TypedIdReader` reads them; the document that a prefix names is answered in
/// `guid`.
Arr<std::int64_t> parseIdText(const AString& text, AString* guid = nullptr);

/// The elements of the document that the numbers name, each once, in `found`. Reports the missing ones, and fails on
/// a duplicate.
bool findTypedElements(const ADocument& document, TypedIdReader numbers, Arr<ElementId>* found);

/// Makes a file for a dump, replacing what it held; the file is locked against other writers while it is open.
/// Null when it cannot be made.
Owner<FileUtil::TextFile> openDumpFile(const FilePath& path);

/// Writes `node` into `file` and, unless a journal is being played, to `output` as well.
void dumpGNodeToFile(ADumpContext& output, ADumpContext& file, const GNode* node, const AString& label);

} // namespace tlv
