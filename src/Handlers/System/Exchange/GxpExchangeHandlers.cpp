// The commands that move the model to and from exchange files: export of the active 3D view, import, update of an
// earlier import, and conversion between files.

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/ExchangeCommandIds.h"
#include "GxpFileTypes.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Building/ProjectInfo.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/ExportShim/IFCCategoryTableLookup.h"
#include "TalvoDB/ExportShim/IFCParameterSchemas.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/Links/ContentDocLinkUtils.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Sun/SiteLocation.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

using Type = GxpCADSystemFileType;
using Mode = GxpTalvoConsumerResultCreationMode;

// Turns a missing document into an exception, so callers can work with a reference and need no
// null test.
ADocument& documentOf(const ACommandContext& context)
{
    if (!context.getADocument())
        throw ArgumentNullException(FunctionId(), "pADoc");
    return *context.getADocument();
}

} // namespace

/// What all exports share: the file type, the variant, and the check that there is a 3D view to export.
class GxpProducerBaseHandler : public ACommandHandler {
public:
    GxpProducerBaseHandler(Type fileType, int variant) : m_fileType(fileType), m_variant(variant) {}

    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

protected:
    // Tells two kinds of problem apart: a missing document or view throws, while a view of the
    // wrong type is explained to the user and answered with false.
    bool validateContextForGxp(const ACommandContext& context) const
    {
        // Called for its exception alone; the returned reference is not needed here.
        documentOf(context);
        // need() is virtual, so the derived class decides. A handler that does not ask for a view
        // passes at this point, whatever view is active.
        if (!(need() & N_DBView))
            return true;
        if (!context.getDBView())
            throw ArgumentNullException(FunctionId(), "pDBView");
        if (context.getDBView()->getViewType() != ViewType::ThreeD) {
            stdMessageBox(ResourceId("Exchange_Needs3DView"));
            return false;
        }
        return true;
    }

    // Selects both the dialog that asks for the output and the export that is called.
    Type m_fileType;
    // The value 1 switches on the m_variant option of the NZJ exports, and 0 leaves it off. The
    // other exports do not read it.
    int m_variant;
};

namespace {

gbXMLBuildingType gbXMLTypeOf(EnergyDataSettings::BuildingType type)
{
    using Building = EnergyDataSettings::BuildingType;
    // There is no default label, so a compiler can warn when a new building type is not handled.
    // Office, and a value outside the enumeration, reach the return at the end.
    switch (type) {
    case Building::Residential:
        return gbXMLBuildingType::SingleFamily;
    case Building::School:
        return gbXMLBuildingType::SchoolOrUniversity;
    case Building::Retail:
        return gbXMLBuildingType::Retail;
    case Building::Warehouse:
        return gbXMLBuildingType::Warehouse;
    case Building::Office:
        break;
    }
    return gbXMLBuildingType::Office;
}

/// What the project says of its place and its building: the project information its name and address, the site its
/// position, the floors the area. The document keeps no postal code, weather station or elevation, so those stay unset.
GxpGBXMLExportOptions gbXMLOptionsOf(const ADocument& document, ElementId viewId)
{
    GxpGBXMLExportOptions options;
    options.setViewId(viewId);
    // A document without project information keeps the name and location that the options start
    // with.
    if (const ProjectInfo* information = ProjectInfo::of(document)) {
        options.setBuildingName(information->getBuildingName());
        options.setLocationName(information->getAddress());
    }
    const GeoPosition position = SiteLocation::positionOf(document);
    options.m_latitude = position.latitude;
    options.m_longitude = position.longitude;
    options.setURI(document.getSavePath().getURIString());
    // Without energy settings the building type is likewise left as the options define it, and the
    // export still goes ahead.
    if (const EnergyDataSettings* settings = EnergyDataSettings::of(document))
        options.setBuildingType(gbXMLTypeOf(settings->getBuildingType()));
    options.m_buildingArea = ADocumentExchange::computeBuildingArea(document);
    return options;
}

} // namespace

/// Exports to a file or a folder.
class GxpProducerHandler : public GxpProducerBaseHandler {
public:
    using GxpProducerBaseHandler::GxpProducerBaseHandler;

    // Checks the view, asks for the output and then exports. A closed dialog counts as success,
    // because the user chose to stop; a failed check or export is reported as Failure.
    Err execute(const ACommandContext& context) const override
    {
        if (!validateContextForGxp(context))
            return Err::Failure;
        const std::optional<FilePath> output = Detail::chooseExportOutput(m_fileType);
        if (!output)
            return Err::Success;
        ADocument& document = documentOf(context);
        // A derived handler that does not need a view can get here without one. The options then
        // receive a default id.
        const ElementId viewId = context.getDBView() ? context.getDBView()->getId() : ElementId();
        // The GxpXML, GxpX and GBXML exports take the folder and the file name separately. The
        // NZJJSON export uses the whole path instead.
        const AString folder = output->directory().asAString();
        const AString fileName = output->fileName();
        bool exported = false;
        switch (m_fileType) {
        case Type::GxpXML:
        // Both formats take the same options and include the parameters. They differ in the
        // function that writes them.
        case Type::GxpX: {
            GxpXMLExportOptions options;
            options.setViewId(viewId);
            options.setExportParameters(true);
            exported = m_fileType == Type::GxpXML
                           ? ADocumentExchange::exportToGxpXML(document, folder, fileName, options)
                           : ADocumentExchange::exportToGxpX(document, folder, fileName, options);
            break;
        }
        case Type::NZJJSONFolder: {
            NZJJSONExportOptions options;
            // Turns the number into a flag: 1 gives true, and 0 or another number gives false.
            options.m_variant = m_variant == 1;
            options.setViewId(viewId);
            // Into the chosen folder itself.
            exported = ADocumentExchange::exportToNZJJ(document, output->asAString(), options);
            break;
        }
        case Type::GBXML:
            exported = ADocumentExchange::exportToGBXML(document, folder, fileName, gbXMLOptionsOf(document, viewId));
            break;
        default:
            // A file type without a case above fails here, after its output has been chosen. A new
            // export therefore needs its own case as well as its registration.
            return Err::Failure;
        }
        return exported ? Err::Success : Err::Failure;
    }
};

/// An export of what the active 3D view shows.
class GxpProducerActive3DViewHandler final : public GxpProducerHandler {
public:
    using GxpProducerHandler::GxpProducerHandler;

    // The view flag has two effects: it states what the command needs, and it switches on the 3D
    // view check in validateContextForGxp.
    Ns need() const override { return N_Document | N_DBView; }
};

namespace {

constexpr const char* urlPromptText = "Enter GET Exchange URL";
constexpr const char* urlPromptTitle = "NZJ Exchange File URL";
// Kept with its dot, as the file filter needs it. The comparison with a chosen extension cuts the
// dot off.
constexpr const char* logExtension = ".json";
constexpr int noPromptOption = 0;
const ResourceId noHelp("", -1);

/// The desktop's text prompt for an exchange URL, starting from `text`.
std::optional<AString> promptForUrl(AString text)
{
    // The text is a copy owned by this function. It is handed to the prompt and returned when the
    // prompt answers 1; another answer means that there is no URL.
    if (DLLAccess_TalvoMFC::getInstance()->promptForText(text, AString(urlPromptText), nullptr, AString(urlPromptTitle),
                                                         noHelp, noPromptOption, nullptr) != 1)
        return std::nullopt;
    return text;
}

} // namespace

/// Publishes what the active 3D view shows to an exchange URL, with a log if the user wants one.
class GxpNZJExchangeHandler final : public GxpProducerBaseHandler {
public:
    using GxpProducerBaseHandler::GxpProducerBaseHandler;

    // Asks for the view in the base check too, so a view that is not 3D is turned away before the
    // first prompt appears.
    Ns need() const override { return N_Document | N_DBView; }

    Err execute(const ACommandContext& context) const override
    {
        if (!validateContextForGxp(context))
            return Err::Failure;
        ADocument& document = documentOf(context);
        const std::optional<AString> url = promptForUrl(AString(urlPromptText));
        // Leaving the URL prompt ends the command as a Failure, before the log dialog is shown.
        if (!url)
            return Err::Failure;
        const std::string dotted = logExtension;
        // The filter reads "Output NZJ log file (*.json)|*.json||": a label, its pattern, and a
        // double bar that closes the list.
        AFileDialog logDialog(AFileDialog::Mode::Save,
                              AString("Output NZJ log file (*" + dotted + ")|*" + dotted + "||"), AString(dotted),
                              AString("CANCEL to skip logging"));
        // Stays empty if the user skips the log. The export runs all the same and receives the
        // empty path.
        AString logPath;
        // Three outcomes: Ok sets the path, Cancel publishes without a chosen log, and another
        // answer ends the command with nothing published.
        switch (logDialog.doModal()) {
        case ButtonId::Ok: {
            const FilePath chosen(logDialog.getPathName());
            // The extension is compared in lower case and without its dot. So run.JSON is kept,
            // run becomes run.json, and run.txt becomes run.txt.json, as the extension is appended
            // and not exchanged.
            logPath = (chosen.extension().asLower() == AString(dotted.substr(1)) ? chosen
                                                                                 : FilePath(chosen.native() + dotted))
                          .asAString();
            break;
        }
        case ButtonId::Cancel:
            break;
        default:
            return Err::Success;
        }
        NZJExportOptions options;
        options.setLogOutputPath(logPath);
        options.setLogVerbosity(gxp::NZJLogVerbosity::Objects);
        options.setViewId(context.getDBView() ? context.getDBView()->getId() : ElementId());
        options.m_variant = m_variant == 1;
        // The user is told of a failed export here, since publishing has no output file whose
        // absence would show it.
        if (!ADocumentExchange::exportToNZJ(document, *url, options)) {
            stdMessageBox(ResourceId("Exchange_UnableToPublish"));
            return Err::Failure;
        }
        return Err::Success;
    }
};

namespace {

/// A default-constructed options object of one kind, and the file type whose dialog chooses its input.
/// The file that an import reads, from the open dialog of its type.
template <class Options>
std::optional<AString> chooseInputFile()
{
    // The options type names its own file type through the static importedType, so an options type
    // used with this function must have that member.
    AFileDialog dialog(AFileDialog::Mode::Open, Detail::inputFileFilter(Options::importedType));
    if (dialog.doModal() != ButtonId::Ok)
        return std::nullopt;
    return dialog.getPathName();
}

// Shows what GxpToTalvoHandler expects of a provider: chooseInput, which may answer that there is
// no input, and make, which builds the options for the document. This one fits options that need
// nothing from the document.
template <class Options>
struct DefaultImportOptionsProvider {
    using OptionsType = Options;

    static std::optional<AString> chooseInput() { return chooseInputFile<Options>(); }
    static Options make(ADocument&) { return Options(); }
};

/// An import from an exchange URL, whose log goes to a folder when the user chooses one.
struct NZJExchangeImportOptionsProvider {
    using OptionsType = NZJImportOptions;

    static std::optional<AString> chooseInput() { return promptForUrl(AString()); }
    // Runs after the input has been chosen, so the folder dialog follows the URL prompt and does
    // not appear when that prompt was left.
    static NZJImportOptions make(ADocument&)
    {
        NZJImportOptions options;
        // A path and a URL travel through the same string parameter, so this flag has to say which
        // of them it is.
        options.m_pathIsUrl = true;
        // Closing this dialog does not stop the import; it merely leaves the log directory unset.
        ADirSelectDlg folder;
        if (folder.doModal() == ButtonId::Ok)
            options.setLogOutputDirectory(folder.getPath());
        return options;
    }
};

// Shows what GxpToTalvoHandler expects of an action: a static execute that answers the ids of what
// it made, with an empty array for failure.
struct ImportHandler {
    static Arr<ElementId> execute(ADocument& document, const AString& path, GxpImportOptions& options)
    {
        return ADocumentExchange::import(document, path, options);
    }
};

/// Imports into the document of a new content link, and answers that link's instance.
struct ImportToContentDocLinkHandler {
    static Arr<ElementId> execute(ADocument& document, const AString& path, GxpImportOptions& options)
    {
        // The import runs as a callback on the linked document, not on the host. It reports
        // success if it created at least one element there.
        const ElementId link = ContentDocLinkUtils::loadContentDocLinkPrototype(
            document, [&](ADocument& linked) { return !ADocumentExchange::import(linked, path, options).empty(); },
            path);
        // The caller sees one id, that of the link, however many elements were imported into the
        // linked document. An invalid link becomes an empty array and so a failure.
        return link.isValid() ? Arr<ElementId>{link} : Arr<ElementId>();
    }
};

/// The one import of the document whose shapes an update may replace.
std::optional<GUIDvalue> findImportToUpdate(const ADocument& document)
{
    // Holds the id of the import seen so far. Shapes with the ids A, none and A give A. With A and
    // B the choice is not clear, so nothing is returned.
    std::optional<GUIDvalue> found;
    for (const ElementId id : document.idsOf<FreeShape>()) {
        const Element* element = document.getElement<FreeShape>(id);
        const std::optional<GUIDvalue> guid =
            element ? ImportOrLinkGUIDDataCell::tryToRetrieveGUID(*element) : std::nullopt;
        // Shapes without an import id do not count, so they neither stand in the way of an update
        // nor make one possible.
        if (!guid)
            continue;
        // Returns at the first id that differs. This also keeps the message for an empty result
        // below from following the message shown here.
        if (found && *found != *guid) {
            stdMessageBox(ResourceId("Exchange_MultipleImports"));
            return std::nullopt;
        }
        found = guid;
    }
    // No shape carried an import id. The user gets a message of its own, so the two reasons for a
    // missing result can be told apart.
    if (!found)
        stdMessageBox(ResourceId("Exchange_NothingToUpdate"));
    return found;
}

// Takes the place of ImportHandler when earlier shapes are to be replaced, with the same
// signature, so it can be combined with the same providers.
struct UpdateHandler {
    static Arr<ElementId> execute(ADocument& document, const AString& path, GxpImportOptions& options)
    {
        const std::optional<GUIDvalue> guid = findImportToUpdate(document);
        // findImportToUpdate has already told the user why. The empty array makes the handler
        // report Failure.
        if (!guid)
            return {};
        // Must be set before the update, which learns from the options which import it concerns.
        options.setExternalDataGUID(*guid);
        return ADocumentExchange::update(document, path, options);
    }
};

/// Brings a file into the document as a new import, or as an update of the earlier one.
template <class Provider, class Action>
class GxpToTalvoHandler final : public ACommandHandler {
public:
    // The mode is fixed when the command is registered, so one class serves both one shape for a
    // file and one shape for an object.
    explicit GxpToTalvoHandler(Mode creationMode) : m_creationMode(creationMode) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    // The input is chosen first, and leaving that dialog ends the command as a success before
    // options are made. After that the provider builds the options and the action uses them.
    Err execute(const ACommandContext& context) const override
    {
        const std::optional<AString> input = Provider::chooseInput();
        if (!input)
            return Err::Success;
        ADocument& document = documentOf(context);
        // The type stays that of the provider, and the action receives it by reference to
        // GxpImportOptions, so nothing of the derived options is cut off.
        auto options = Provider::make(document);
        // Set after make, so the mode from the registration replaces the one that the options came
        // with.
        options.setCreationMode(m_creationMode);
        const Arr<ElementId> ids = Action::execute(document, *input, options);
        // The ids are the sole sign of success. An action that did its work but returned no id
        // would be reported as failed.
        return ids.empty() ? Err::Failure : Err::Success;
    }

private:
    Mode m_creationMode;
};

/// IFC options whose categories come from the classes that the document keeps for them first, the default rules after.
struct IFCOptionsWithConfiguredCategoryTable {
    using OptionsType = GxpIFCImportOptions;

    static std::optional<AString> chooseInput() { return chooseInputFile<GxpIFCImportOptions>(); }
    // The document is used here, unlike in the other providers, because the category rules are
    // built from its own lookup.
    static GxpIFCImportOptions make(ADocument& document)
    {
        const IFCCategoryTableLookup lookup(document);
        return GxpIFCImportOptions(GxpIFCImportRules::makeCategoryRuleProvider(lookup.asLookup()));
    }
};

// Uses the same dialog and the same options type as the configured provider. The difference lies
// in the rules, which do not depend on the document.
struct IFCOptionsWithDefaultCategoryTable {
    using OptionsType = GxpIFCImportOptions;

    static std::optional<AString> chooseInput() { return chooseInputFile<GxpIFCImportOptions>(); }
    static GxpIFCImportOptions make(ADocument&)
    {
        return GxpIFCImportOptions(GxpIFCImportRules::makeDefaultCategoryRuleProvider());
    }
};

using GxpXMLOptions = DefaultImportOptionsProvider<GxpXMLImportOptions>;
using GxpXOptions = DefaultImportOptionsProvider<GxpXImportOptions>;
using NZJJSONOptions = DefaultImportOptionsProvider<NZJJSONImportOptions>;

} // namespace

/// Reads a file of one type and writes it as another.
class GxpConversionHandler final : public ACommandHandler {
public:
    // Takes the input type before the output type. Both have the same type, so the compiler would
    // not notice if they were swapped.
    GxpConversionHandler(Type inputType, Type outputType) : m_inputType(inputType), m_outputType(outputType) {}

    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    // Works from file to file and ignores the context. Leaving one of the dialogs, or declining to
    // replace a file, ends the command as a success with nothing written.
    Err execute(const ACommandContext&) const override
    {
        AFileDialog input(AFileDialog::Mode::Open, Detail::inputFileFilter(m_inputType));
        if (input.doModal() != ButtonId::Ok)
            return Err::Success;
        // The filter serves the save dialog. The extension is needed again afterwards, since a
        // typed name may lack it.
        const auto [filter, extension] = Detail::getOutputFileTypeAndFilter(m_outputType);
        AFileDialog output(AFileDialog::Mode::Save, filter);
        if (output.doModal() != ButtonId::Ok)
            return Err::Success;
        const FilePath chosen(output.getPathName());
        // The word final is an ordinary variable name here. The path may differ from the chosen
        // one when the required extension is missing.
        const FilePath final = Detail::withRequiredExtension(chosen, extension);
        // The save dialog knew just the name that was typed, so a file under the completed name
        // has not been asked about yet. An unchanged name skips the question. An answer other than
        // Yes keeps the existing file.
        if (final != chosen && FileUtil::fileExists(final) &&
            stdMessageBox(ResourceId("Exchange_ReplaceFile"), final.fileName(),
                          MessageStyle::YesNo | MessageStyle::Warning) != ButtonId::Yes)
            return Err::Success;
        // The result of the converter is passed on unchanged as the result of the command.
        return GxpDataConverter::dbgUseGxpToConvertBetweenFormats(m_inputType, input.getPathName().utf8(), m_outputType,
                                                                  final.native());
    }

private:
    Type m_inputType;
    Type m_outputType;
};

/// Writes each solid of a solid file to a file of its own.
class GxpSeparateBRepsHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Err execute(const ACommandContext&) const override
    {
        // The same type filters the dialog and is passed to the converter, so the two must be
        // changed together.
        AFileDialog input(AFileDialog::Mode::Open, Detail::inputFileFilter(Type::ACIS));
        if (input.doModal() != ButtonId::Ok)
            return Err::Success;
        // No output is asked for; the converter gets the input path alone.
        return GxpDataConverter::dbgSeparateEachBRepUsingGxp(Type::ACIS, input.getPathName().utf8());
    }
};

/// Starts loading the IFC parameter schemas and returns at once; the future is dropped without waiting.
class IFCSchemaHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }

    // Success means that the loading was requested, and says nothing about whether the schemas
    // have arrived.
    Err execute(const ACommandContext&) const override
    {
        IFCParameterSchemas::loadSchemas();
        return Err::Success;
    }
};

namespace {

// Shortens the registrations below: a provider decides where the input and options come from, an
// action what is done with them, and the arguments are the command and the creation mode.
template <class Provider, class Action>
using Consumer = RegisteredHandler<GxpToTalvoHandler<Provider, Action>>;

// In the order in which the exchange commands register.
const RegisteredHandler<GxpProducerActive3DViewHandler> exportGxpXML{ExchangeCmd::ExportGxpXML, Type::GxpXML, 0};
// Constants in one source file are initialized from top to bottom, so moving one of these lines
// changes the order of registration. The arguments after the command go to the constructor of the
// handler.
const RegisteredHandler<GxpProducerActive3DViewHandler> exportGxpX{ExchangeCmd::ExportGxpX, Type::GxpX, 0};
const RegisteredHandler<GxpProducerActive3DViewHandler> exportNZJJSON{ExchangeCmd::ExportNZJJSON, Type::NZJJSONFolder,
                                                                      0};
// Differs from the command above in the last argument: 1 sets the m_variant option, 0 does not.
const RegisteredHandler<GxpProducerActive3DViewHandler> exportNZJJSONWithParameters{
    ExchangeCmd::ExportNZJJSONWithParameters, Type::NZJJSONFolder, 1};
// The file type completes the constructor of the shared base; the publishing handler itself does
// not read it.
const RegisteredHandler<GxpNZJExchangeHandler> publishNZJ{ExchangeCmd::PublishNZJ, Type::NZJJSONFolder, 0};
const RegisteredHandler<GxpNZJExchangeHandler> publishNZJWithParameters{ExchangeCmd::PublishNZJWithParameters,
                                                                        Type::NZJJSONFolder, 1};
const RegisteredHandler<GxpProducerActive3DViewHandler> exportGBXML{ExchangeCmd::ExportGBXML, Type::GBXML, 0};
// Same provider and action as the next command. The creation mode alone separates one shape for
// the file from one per object.
const Consumer<GxpXMLOptions, ImportHandler> importGxpXMLAsOneShape{ExchangeCmd::ImportGxpXMLAsOneShape,
                                                                    Mode::OneShapeForFile};
const Consumer<GxpXMLOptions, ImportHandler> importGxpXML{ExchangeCmd::ImportGxpXML, Mode::OneShapePerObject};
const Consumer<NZJJSONOptions, ImportHandler> importNZJJSON{ExchangeCmd::ImportNZJJSON, Mode::OneShapePerObject};
const Consumer<NZJExchangeImportOptionsProvider, ImportHandler> importNZJExchange{ExchangeCmd::ImportNZJExchange,
                                                                                  Mode::OneShapePerObject};
// The action is what differs from the plain GxpX import: the shapes go into a linked document.
const Consumer<GxpXOptions, ImportToContentDocLinkHandler> importGxpXIntoContentLink{
    ExchangeCmd::ImportGxpXIntoContentLink, Mode::OneShapePerObject};
const Consumer<GxpXOptions, ImportHandler> importGxpXAsOneShape{ExchangeCmd::ImportGxpXAsOneShape,
                                                                Mode::OneShapeForFile};
const Consumer<GxpXOptions, ImportHandler> importGxpX{ExchangeCmd::ImportGxpX, Mode::OneShapePerObject};
// Pairs the provider of the import with UpdateHandler, so the file is chosen in the same dialog
// and the search for the earlier import follows.
const Consumer<GxpXMLOptions, UpdateHandler> updateFromGxpXML{ExchangeCmd::UpdateFromGxpXML, Mode::OneShapePerObject};
const Consumer<GxpXOptions, UpdateHandler> updateFromGxpX{ExchangeCmd::UpdateFromGxpX, Mode::OneShapePerObject};
const Consumer<IFCOptionsWithConfiguredCategoryTable, ImportHandler> importIFC{ExchangeCmd::ImportIFC,
                                                                               Mode::OneShapePerObject};
const Consumer<IFCOptionsWithDefaultCategoryTable, ImportHandler> importIFCWithDefaults{
    ExchangeCmd::ImportIFCWithDefaultCategories, Mode::OneShapePerObject};
const Consumer<IFCOptionsWithConfiguredCategoryTable, UpdateHandler> updateFromIFC{ExchangeCmd::UpdateFromIFC,
                                                                                   Mode::OneShapePerObject};
const Consumer<IFCOptionsWithDefaultCategoryTable, UpdateHandler> updateFromIFCWithDefaults{
    ExchangeCmd::UpdateFromIFCWithDefaultCategories, Mode::OneShapePerObject};
// The URL and the log folder are asked for first. A message that there is nothing to update
// therefore appears after those prompts.
const Consumer<NZJExchangeImportOptionsProvider, UpdateHandler> updateFromNZJExchange{
    ExchangeCmd::UpdateFromNZJExchange, Mode::OneShapePerObject};
// Input type first, output type second, here and in the conversions that follow.
const RegisteredHandler<GxpConversionHandler> convertRhino{ExchangeCmd::ConvertRhinoToACIS, Type::Rhino, Type::ACIS};
const RegisteredHandler<GxpConversionHandler> convertGxpX{ExchangeCmd::ConvertGxpXToGxpXML, Type::GxpX, Type::GxpXML};
const RegisteredHandler<GxpConversionHandler> convertGxpXML{ExchangeCmd::ConvertGxpXMLToGxpX, Type::GxpXML, Type::GxpX};
const RegisteredHandler<GxpConversionHandler> convertIFC{ExchangeCmd::ConvertIFCToGxpXML, Type::IFC, Type::GxpXML};
const RegisteredHandler<GxpConversionHandler> convertSTEP{ExchangeCmd::ConvertSTEPToGxpXML, Type::STEP, Type::GxpXML};
const RegisteredHandler<GxpSeparateBRepsHandler> separateSolids{ExchangeCmd::SeparateACISSolids};
const RegisteredHandler<IFCSchemaHandler> loadIFCSchemas{ExchangeCmd::LoadIFCSchemas};

} // namespace
} // namespace tlv
