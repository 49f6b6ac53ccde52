/*
 * Upgrades, checks, cleans or lists the materials in all models of a folder tree.
 * `runMaterialTest` asks for the folder and starts one of five runs. Four of them change
 * documents: they read a table, then `runChangingTest` takes each `MaterialPass` through
 * `runChangingPass`, which opens a file, applies the rule to each material inside one transaction
 * and lets `finishMaterialDocument` commit and save. The fifth only reads and writes a list.
 * Results and errors go to a log in the chosen folder, and a bad file does not stop the run.
 */
#include "MaterialTests.h"

#include "BatchTestFramework.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Journal/ManageLogging.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/DocTemplateSpec.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocSave.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Materials/MaterialElem.h"
#include "TalvoDB/Materials/MaterialTable.h"
#include "TalvoDB/Materials/PropertySets.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <functional>

namespace tlv {
namespace {

/// Which files a pass visits, and as what kind of document it opens them. Family templates open as families.
struct MaterialPass {
    DocumentKind openAs;
    DocumentKind files;
};

// The order of the passes is the order of the sections in the log. The kind in `files` gives the
// suffix to search for, the kind in `openAs` how the file is opened.
constexpr MaterialPass materialPasses[] = {
    {DocumentKind::Project, DocumentKind::Project},
    {DocumentKind::Family, DocumentKind::Family},
    {DocumentKind::Family, DocumentKind::FamilyTemplate},
    {DocumentKind::ProjectTemplate, DocumentKind::ProjectTemplate},
};

constexpr char16_t columnSeparator = u'\t';
constexpr const char* commentPrefix = "//";
constexpr const char* systemMarker = "(system)";

// One row of the upgrade table without its first column, the present name, which is the key in the
// map. Giving the same name as `newName` changes the other fields only.
struct MaterialUpgradeEntry {
    AString newName;
    AString materialClass;
    AString description;
    AString keywords;
};

// Filled from two layouts. In the structural table, `materialClass` holds the name of a physical
// property set, and the asset and description stay empty.
struct MaterialInformationEntry {
    AString name;
    AString materialClass;
    AString renderingAsset;
    AString description;
    AString source;
};

using UpgradeTable = Map<AString, MaterialUpgradeEntry, LessNoCase>;
using InformationTable = Map<AString, MaterialInformationEntry, LessNoCase>;

/// Writes only when the file could be opened; the work goes on without it otherwise.
class MaterialLog {
public:
    explicit MaterialLog(const FilePath& path) { m_file.open(path, FileUtil::TextFile::Access::Write); }
    void line(const AString& text)
    {
        if (m_file.isOpen())
            m_file.writeLine(text);
    }

private:
    FileUtil::TextFile m_file;
};

// Only the front is trimmed, since blank columns at the end of a line are still columns. With
// this, an indented "   // note" is also seen as a comment line.
AString withoutLeadingBlanks(const AString& text)
{
    int first = 0;
    while (first < text.length() && (text[first] == u' ' || text[first] == u'\t' || text[first] == u'\r'))
        ++first;
    return text.mid(first);
}

/// The first `needed` columns of a line; missing ones are empty.
Arr<AString> columnsOf(const AString& line, std::size_t needed)
{
    Arr<AString> columns;
    // With `needed` at 5, a line of seven columns stops after the fifth, and a line of three gets
    // two empty ones from `resize`. Callers can therefore index up to `needed` - 1 without a
    // check.
    for (const AString& column : line.split(columnSeparator)) {
        if (columns.size() == needed)
            break;
        columns.push_back(materialTableValue(column));
    }
    columns.resize(needed);
    return columns;
}

/// Reads every line through `take`, which answers whether the line counts. Nothing when the file cannot be opened,
/// which the tester is told.
std::optional<int> readMaterialTable(const FilePath& path, const std::function<bool(const AString&)>& take)
{
    FileUtil::TextFile file;
    if (!file.open(path, FileUtil::TextFile::Access::Read)) {
        stdMessageBox(ResourceId("String_Talvo_MaterialTableCannotOpen"), path.asAString());
        // Nothing is not the same as 0: a table that opens but has no counting lines gives 0, and
        // the run goes on with it.
        return std::nullopt;
    }
    int count = 0;
    while (const std::optional<AString> line = file.readLine())
        count += take(*line) ? 1 : 0;
    return count;
}

std::optional<int> readUpgradeTable(const FilePath& path, UpgradeTable& table)
{
    return readMaterialTable(path, [&](const AString& line) {
        const Arr<AString> column = columnsOf(line, 5);
        // Keys are upper-case and the lookups use `asUpper` too. When a name comes twice, the
        // later row replaces the earlier one, but both are counted, so the count can exceed the
        // size of the table.
        table[column[0].asUpper()] = {column[1], column[2], column[3], column[4]};
        return true;
    });
}

std::optional<int> readInformationTable(const FilePath& path, InformationTable& table, bool structural)
{
    return readMaterialTable(path, [&](const AString& raw) {
        const AString line = withoutLeadingBlanks(raw);
        // A comment line is neither stored nor counted.
        if (line.startsWith(commentPrefix))
            return false;
        if (structural) {
            const Arr<AString> column = columnsOf(line, 3);
            // The third column is the source here, not the rendering asset, so it goes into the
            // last field.
            table[column[0].asUpper()] = {column[0], column[1], {}, {}, column[2]};
        } else {
            const Arr<AString> column = columnsOf(line, 5);
            table[column[0].asUpper()] = {column[0], column[1], column[2], column[3], column[4]};
        }
        return true;
    });
}

std::optional<int> readCommentTable(const FilePath& path, Arr<AString>& comments)
{
    return readMaterialTable(path, [&](const AString& raw) {
        const AString line = raw.trimmed();
        // Only the first colon divides: "7:Old: note" gives "Old: note". What follows it is taken
        // as it is, so a blank after the colon becomes part of the text to search for. A line
        // without a colon is not counted.
        const int colon = line.find(":");
        if (colon == AString::notFound)
            return false;
        comments.push_back(line.mid(colon + 1));
        return true;
    });
}

// A missing element reads as an empty text, so callers can log or compare the value without a
// check of their own.
AString stringParameter(const Element* element, const ParamDef& parameter)
{
    return element ? element->getParam(parameter.getId()).as<AString>() : AString();
}

/// The description that the rendering-asset manager gives for the material's appearance.
AString renderingDescription(const Material& material)
{
    const RenderingAssetManager* manager = RenderManager::getRenderingAssetManager();
    // Without a manager the description is empty, and the rest of the log line is still written.
    return manager ? manager->getDescription(material.getRenderingAsset_().clone()) : AString();
}

ProjectRef openForMaterials(const MaterialPass& pass, const FilePath& path)
{
    ProjectRef project;
    project.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(pass.openAs), path.asAString(), {}, true,
                                                               false, UnitSystem::Imperial));
    return project;
}

// Also hands the suffix back, with its dot, for the count line in the log. Files are searched for
// at any depth below the folder.
Arr<FilePath> filesOfPass(const FilePath& folder, const MaterialPass& pass, AString* suffix)
{
    *suffix = "." + DocTemplateSpec(pass.files).getStdSuffix();
    Arr<FilePath> files;
    FileUtil::listFilesRecursively(folder, "*" + *suffix, files);
    return files;
}

/// Regenerates, commits and saves the document over its own file, unless something on the way forbids it.
void finishMaterialDocument(ADocument& document, Transaction& transaction, const FilePath& path, const char* label,
                            MaterialLog& log)
{
    // Regeneration comes before the commit, so that a document that cannot be regenerated is
    // rolled back and its file stays as it was.
    if (failed(document.regenerate(RegenerateOptions(label)))) {
        log.line("***Error: regeneration failed");
        transaction.rollBack();
        return;
    }
    int status = 0;
    transaction.commitDeprecated(&status);
    // The tests below do not stop at the first hit: each problem gets its own log line, and any
    // one error forbids the save.
    bool save = true;
    if (status & CommitFlags::TurnedIntoRollback) {
        log.line("***Error: TRANS_TYPE_CHANGED (from commit to abort)");
        save = false;
    }
    if (status & CommitFlags::FailuresResolved) {
        log.line("***Error: TRANS_CALLED_CB (callbacks)");
        save = false;
    }
    // Only a warning: a commit that deleted elements is still saved if nothing else went wrong.
    // `removeMaterialComments` deletes materials itself.
    if (status & CommitFlags::DeletedElements)
        log.line("***Warning: TRANS_DEL_MORIBUND");
    if (status & CommitFlags::DeletedSelected) {
        log.line("***Error: TRANS_DELETED_SELECTED");
        save = false;
    }
    if (document.isInFailureMode()) {
        log.line("***Error: document is in failure mode");
        save = false;
    }
    if (!save)
        return;
    // Needs a name, as the options hold only while this object lives; they have to last until the
    // save has returned.
    const auto unattended = temporarilySetLoadStoreOptions_({.flags = LoadStoreFlags::Unattended});
    if (!ManageDocSave::doSaveDocumentFile(document, path))
        log.line("***Error: saving file failed");
}

/// What a changing test does to one document; false gives the file up unsaved.
using MaterialWork = std::function<bool(ADocument&, MaterialLog&)>;

void runChangingPass(const FilePath& folder, MaterialLog& log, const MaterialPass& pass, CoreId undoName,
                     const char* label, const MaterialWork& work)
{
    AString suffix;
    const Arr<FilePath> files = filesOfPass(folder, pass, &suffix);
    log.line(AString::format("Number of %s files: %d", suffix, int(files.size())));
    for (const FilePath& path : files) {
        // The path is logged before the file is opened, so the error lines that follow belong to
        // it.
        log.line(path.asAString());
        ManageLogging::flushComments();
        // Declared before the transaction and therefore destroyed after it, which keeps the
        // document alive for as long as the transaction refers to it.
        ProjectRef project = openForMaterials(pass, path);
        if (!project.isValidProject()) {
            log.line("***Error: cannot open file");
            continue;
        }
        ADocument& document = *project.get();
        Transaction transaction(TransactionIdentity(), &document, TransactionName(undoName));
        // `work` answers false when the document could not be prepared. The file is then neither
        // committed nor saved, and the pass goes on with the next one.
        if (!work(document, log))
            continue;
        finishMaterialDocument(document, transaction, path, label, log);
    }
    // An empty line closes the section of this pass.
    log.line({});
}

// The rules for one material each. The walks go over a list of ids taken first, so that a material deleted on the
// way is only passed over.

void upgradeMaterial(ADocument& document, ElementId id, const UpgradeTable& table, MaterialLog& log)
{
    MaterialTable materials = StyleSettings::of(document).getMaterialTable();
    const Material* material = materials.getMaterial(id);
    const AString name = materials.getMaterialName(id);
    auto* element = document.getElement<MaterialElem>(id);
    const auto entry = table.find(name.asUpper());
    // A material that is not in the table is logged with its present values and left unchanged;
    // the document is still finished with its other materials.
    if (entry == table.end()) {
        log.line(AString::format(
            "***Discrepancy: material not in upgrade table: name=%s, class=%s, description=%s, keywords=%s", name,
            material->getMaterialClass(), stringParameter(element, Param::description), material->getKeywords()));
        return;
    }
    // The clone carries the new name and all that the table does not set. The description is a
    // parameter of the element rather than a part of the material, so it is set apart, and only if
    // there is an element.
    Material upgraded = material->clone(entry->second.newName);
    if (element)
        element->setParam(Param::description.getId(), ParamStorage(entry->second.description));
    upgraded.setKeywords(entry->second.keywords);
    upgraded.setMaterialClass(entry->second.materialClass);
    // The changes were made to a copy; the document sees them only through this call, under the
    // same id.
    materials.replaceMaterial(id, upgraded);
}

void checkInMaterial(ADocument& document, ElementId id, const InformationTable& table, MaterialLog& log)
{
    MaterialTable materials = StyleSettings::of(document).getMaterialTable();
    const Material& material = *materials.getMaterial(id);
    // Looked up by the material's present name. The table must therefore list names as they are in
    // the documents now, which after a run of `upgradeMaterial` means the new ones.
    const auto entry = table.find(material.getName().asUpper());
    if (entry == table.end()) {
        log.line(AString::format("***Discrepancy: material not in upgrade table: name=\"%s\", class=\"%s\", render "
                                 "asset uid=\"%s\", description=\"%s\"",
                                 materials.getMaterialName(id), material.getMaterialClass(),
                                 material.getRenderingAsset_().getName(), renderingDescription(material)));
        return;
    }
    MaterialBuilder builder(material);
    // The class is compared without regard to letter case, so "METAL" in the table leaves "Metal"
    // in the document. The asset name below must match exactly, or it is set anew.
    if (material.getMaterialClass().compareNoCase(entry->second.materialClass) != 0)
        builder.setMaterialClass(entry->second.materialClass);
    if (material.getRenderingAsset_().getName() != entry->second.renderingAsset)
        builder.setRenderingAsset(RenderingAsset(entry->second.renderingAsset, RenderingAsset::Type::Appearance));
    materials.replaceMaterial(id, builder.build());
}

void assignStructuralAsset(ADocument& document, ElementId id, const InformationTable& table,
                           const PropertySetLibrary& library, MaterialLog& log)
{
    MaterialTable materials = StyleSettings::of(document).getMaterialTable();
    const Material& material = *materials.getMaterial(id);
    const auto entry = table.find(material.getName().asUpper());
    // Materials that are not listed, or listed without a property set, are passed over without a
    // log line, unlike in the other table tests.
    if (entry == table.end() || entry->second.materialClass.empty())
        return;
    const AString& physical = entry->second.materialClass;
    const auto& tracking = document.service<PropertySetElementTracking>();
    // The document is asked first, so a set that it already has is used again; the library adds
    // one only when nothing is found.
    ElementId setId = tracking.find(physical, PropertySetType::Physical);
    if (!setId.isValid()) {
        if (!library.hasPropertySet_(physical))
            return;
        setId = library.addToDocument(physical, document, true);
    }
    // Catches an id that leads to no element, such as from an adding that failed. Without this
    // test the material would point to a set that is not there.
    if (!document.getElement<PropertySetElement>(setId)) {
        log.line(AString::format("***Error: can't find structure asset material=\"%s\", physical=\"%s\"",
                                 material.getName(), physical));
        return;
    }
    Material assigned = material.clone();
    assigned.setStructuralPropertySetId_(setId);
    materials.replaceMaterial(id, assigned);
}

/// Removes every occurrence of each comment in turn. An empty comment is in every text and is passed over.
AString withoutComments(AString text, const Arr<AString>& comments)
{
    for (const AString& comment : comments) {
        if (comment.empty())
            continue;
        // Taking out one occurrence can form another: with the comment "ab", "aabb" becomes "ab"
        // and then empty, hence the loop. An empty comment would keep it running for ever. Blanks
        // at the ends are trimmed only after a removal, so a text without any of the comments
        // comes back unchanged.
        while (text.contains(comment))
            text = text.replaced(comment, {}).trimmed();
    }
    return text;
}

void removeMaterialComments(ADocument& document, ElementId id, const Arr<AString>& comments, MaterialLog& log)
{
    MaterialTable materials = StyleSettings::of(document).getMaterialTable();
    const AString name = materials.getMaterialName(id);
    // The marker may stand anywhere in the name: "Paint (system)" is deleted as a whole, and its
    // comments need no cleaning.
    if (name.contains(systemMarker)) {
        log.line("   Delete Material: " + name);
        materials.deleteMaterial(id);
        return;
    }
    auto* element = document.getElement<MaterialElem>(id);
    const AString before = stringParameter(element, Param::comments);
    const AString after = withoutComments(before, comments);
    // Leaves the material alone when nothing was removed, so only materials with a listed comment
    // are written back.
    if (after == before || !element)
        return;
    element->setParam(Param::comments.getId(), ParamStorage(after));
    materials.replaceMaterial(id, materials.getMaterial(id)->clone());
}

/// Applies the rule to every material of the document that is still there when its turn comes.
bool forEachMaterial(ADocument& document, const std::function<void(ElementId)>& rule)
{
    // The map is a copy, so a rule may delete or replace materials during the walk. Its pointers
    // may then be stale, which is why only the id is passed on.
    const Map<ElementId, const Material*> materials = StyleSettings::of(document).getMaterialTable().getMaterials();
    for (const auto& [id, material] : materials) {
        if (document.getElement<MaterialElem>(id))
            rule(id);
    }
    // The answer has the form that `MaterialWork` wants: after the walk the document goes on to be
    // committed, even if single materials were logged as errors.
    return true;
}

void writeMaterialInformation(const FilePath& folder, MaterialLog& log, Arr<AString>& failed, const MaterialPass& pass)
{
    AString suffix;
    // Lives for one pass. A name is listed with the first file that has it, and again in another
    // pass, so at most four times in the whole log.
    Set<AString, LessNoCase> listed;
    for (const FilePath& path : filesOfPass(folder, pass, &suffix)) {
        ManageLogging::flushComments();
        const ProjectRef project = openForMaterials(pass, path);
        if (!project.isValidProject()) {
            // Collected rather than logged here, since `runWriteInformation` lists the failed
            // files of the four passes together at the end.
            failed.push_back(path.asAString());
            continue;
        }
        for (const auto& [id, material] : StyleSettings::of(*project.get()).getMaterialTable().getMaterials()) {
            if (!listed.insert(material->getName().asUpper()).second)
                continue;
            // Quoted values parted by tabs, in the column order that `readInformationTable`
            // expects when it is not structural: name, class, asset, description, source. The list
            // can thus be edited and read back by the check-in.
            log.line(AString::format("\"%s\"\t\"%s\"\t\"%s\"\t\"%s\"\t\"%s\"", material->getName(),
                                     material->getMaterialClass(), material->getRenderingAsset_().getName(),
                                     renderingDescription(*material), path.asAString()));
        }
    }
}

FilePath logPath(const AString& folder, const char* name)
{
    return FilePath(folder) / FilePath(name);
}

AString askForPropertySetLibrary()
{
    AFileDialog dialog(AFileDialog::Mode::Open, AString::loadString(ResourceId("String_Talvo_StructPropSetLibFilter")));
    return dialog.doModal() == ButtonId::Ok ? dialog.getPathName() : AString();
}

/// What a changing test is: its log, the undo name and label of its transactions, and its rule for one material.
/// `prepare`, when given, readies each document and may give it up.
struct ChangingTest {
    const char* logName;
    const char* countLine;
    CoreId undoName;
    const char* label;
    // The rules capture the local table and library of their run by reference. That holds because
    // `runChangingTest` finishes all passes before those locals go; a `ChangingTest` must not be
    // kept for later.
    std::function<void(ADocument&, ElementId, MaterialLog&)> rule;
    std::function<bool(ADocument&, MaterialLog&)> prepare;
};

/// The count line, then the four passes. `beforePasses` may end the run after the count line.
void runChangingTest(const AString& folder, int count, const ChangingTest& test,
                     const std::function<bool()>& beforePasses = {})
{
    const ManageJournals::Mute quiet;
    MaterialLog log(logPath(folder, test.logName));
    // Written before `beforePasses` is asked, so a run that the tester calls off there still
    // leaves a log with the count. The format text of `countLine` must take exactly one int.
    log.line(AString::format(test.countLine, count));
    if (beforePasses && !beforePasses())
        return;
    for (const MaterialPass& pass : materialPasses) {
        runChangingPass(folder, log, pass, test.undoName, test.label, [&](ADocument& document, MaterialLog& out) {
            // Runs inside the transaction of the document, after it was opened and before its
            // first material.
            if (test.prepare && !test.prepare(document, out))
                return false;
            return forEachMaterial(document, [&](ElementId id) { test.rule(document, id, out); });
        });
    }
}

constexpr const char* upgradeCountLine = "Materials in upgrade table: %d";

void runUpgrade(const AString& folder)
{
    UpgradeTable table;
    // This table comes from the installation, while the next two runs read theirs from the chosen
    // folder. If it cannot be opened, the run ends before any log is made.
    if (const auto count = readUpgradeTable(AutoName::installedDirectory() / "MaterialUpgrade.txt", table))
        runChangingTest(
            folder, *count,
            {"MaterialUpgrade.log",
             upgradeCountLine,
             Cmd::TestUpgradeMaterials,
             "upgradeMaterials",
             [&](ADocument& document, ElementId id, MaterialLog& log) { upgradeMaterial(document, id, table, log); },
             {}});
}

void runCheckIn(const AString& folder)
{
    InformationTable table;
    // Read with the five-column layout, so a list written by `runWriteInformation` fits after
    // renaming; its closing lines start with "//" and are skipped.
    if (const auto count = readInformationTable(FilePath(folder) / "MaterialUpgrade2.txt", table, false))
        runChangingTest(
            folder, *count,
            {"MaterialUpgrade2.log",
             upgradeCountLine,
             Cmd::TestUpgradeMaterials2,
             "checkInMaterialInformation",
             [&](ADocument& document, ElementId id, MaterialLog& log) { checkInMaterial(document, id, table, log); },
             {}});
}

void runStructuralAssets(const AString& folder)
{
    InformationTable table;
    const auto count = readInformationTable(FilePath(folder) / "MaterialUpgrade3.txt", table, true);
    if (!count)
        return;
    // Empty until `beforePasses` asks for it, after the table has been read. `importLibrary`
    // captures it by reference and so sees the path chosen later.
    AString libraryPath;
    Owner<PropertySetLibrary> library;
    const auto importLibrary = [&](ADocument& document, MaterialLog& log) {
        // Imported anew for each document, as the import takes the document as an argument. The
        // assignment lets go of the library of the document before, so nothing may hold on to that
        // one.
        library = PropertySetLibrary::importXml(document, FilePath(libraryPath), true);
        if (!library) {
            log.line("***Error: cannot import structural property set library");
            // Gives up this document only; the next one tries the import again.
            return false;
        }
        library->setLocked(true);
        return true;
    };
    runChangingTest(folder, *count,
                    {"MaterialUpgrade3.log", upgradeCountLine, Cmd::TestUpgradeMaterials2, "saveTalvoDoc",
                     [&](ADocument& document, ElementId id, MaterialLog& log) {
                         // `library` is never null here, because the rule runs only after
                         // `importLibrary` has answered true for the same document.
                         assignStructuralAsset(document, id, table, *library, log);
                     },
                     importLibrary},
                    [&] { return !(libraryPath = askForPropertySetLibrary()).empty(); });
}

void runRemoveComments(const AString& folder)
{
    Arr<AString> comments;
    // The count includes lines with nothing after the colon, although `withoutComments` passes
    // over them.
    if (const auto count = readCommentTable(AutoName::installedDirectory() / "UMRemoveComments.txt", comments))
        runChangingTest(folder, *count,
                        {"UMRemoveComments.log",
                         "Comments in table: %d",
                         Cmd::TestUpgradedMaterialsRemoveComments,
                         "removeComments",
                         [&](ADocument& document, ElementId id, MaterialLog& log) {
                             removeMaterialComments(document, id, comments, log);
                         },
                         {}});
}

void runWriteInformation(const AString& folder)
{
    const ManageJournals::Mute quiet;
    MaterialLog log(logPath(folder, "MaterialInformation.log"));
    Arr<AString> failed;
    for (const MaterialPass& pass : materialPasses)
        writeMaterialInformation(folder, log, failed, pass);
    // Starts with "//", like the paths below it, so that reading the log as a table takes these
    // lines for comments.
    log.line(AString::format("//Number of files failed:\t%d", int(failed.size())));
    for (const AString& path : failed)
        log.line("//\t" + path);
}

// One class serves the five commands; they differ only in the `MaterialTest` that their
// registration passes in.
class MaterialTestHandler final : public TestHandler {
public:
    explicit MaterialTestHandler(MaterialTest test) : m_test(test) {}
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        runMaterialTest(m_test);
        // Also the answer when the tester cancels the folder question or a table cannot be opened:
        // problems are told in a message or the log, not through this value.
        return Err::Success;
    }

private:
    MaterialTest m_test;
};

// These objects register the commands when they are constructed, at program start. A new test
// needs a line here and a case in `runMaterialTest`.
const RegisteredHandler<MaterialTestHandler> upgradeMaterials{Cmd::TestUpgradeMaterials, MaterialTest::Upgrade};
const RegisteredHandler<MaterialTestHandler> removeComments{Cmd::TestUpgradedMaterialsRemoveComments,
                                                            MaterialTest::RemoveComments};
const RegisteredHandler<MaterialTestHandler> checkMaterials{Cmd::TestCheckMaterials, MaterialTest::WriteInformation};
const RegisteredHandler<MaterialTestHandler> upgradeMaterials2{Cmd::TestUpgradeMaterials2, MaterialTest::CheckIn};
const RegisteredHandler<MaterialTestHandler> upgradeMaterials3{Cmd::TestUpgradeMaterials3,
                                                               MaterialTest::StructuralAssets};

} // namespace

AString materialTableValue(const AString& column)
{
    const AString value = column.trimmed();
    // Trimming comes first, so blanks outside the quotes do not hide them, while blanks inside are
    // kept. `"Oak"` has five characters and gives the three from position 1. The length test keeps
    // a single quote mark from counting as both the opening and the closing one.
    if (value.length() >= 2 && value.startsWith("\"") && value.endsWith("\""))
        return value.mid(1, value.length() - 2);
    return value;
}

void runMaterialTest(MaterialTest test)
{
    const AString folder = askForFolder();
    if (folder.empty())
        return;
    // Has no default case, so a new `MaterialTest` value needs a case of its own here; without one
    // it would do nothing.
    switch (test) {
    case MaterialTest::Upgrade:
        return runUpgrade(folder);
    case MaterialTest::CheckIn:
        return runCheckIn(folder);
    case MaterialTest::StructuralAssets:
        return runStructuralAssets(folder);
    case MaterialTest::RemoveComments:
        return runRemoveComments(folder);
    case MaterialTest::WriteInformation:
        return runWriteInformation(folder);
    }
}

} // namespace tlv
