/*
 * Turns an exchange file type into the texts and extensions that file dialogs need, and asks the
 * user where an export goes. The lookups read constant tables that cover different sets of types,
 * so a type known to one may be refused by another with an ArgumentException. The export chooser
 * builds its filter from the description table, shows the save dialog, completes the extension and
 * then checks whether a file would be replaced. An empty result means that there is no place to
 * export to.
 */
#include "GxpFileTypes.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"

#include <map>

namespace tlv::Detail {
namespace {

using Type = GxpCADSystemFileType;

const std::map<Type, const char*> inputFilters = {
    {Type::ACIS, "Input ACIS file (*.sat)|*.sat||"},
    {Type::Rhino, "Input Rhino file (*.3dm)|*.3dm||"},
    {Type::GxpXML, "Input Gxp XML file (*.gxpx)|*.gxpx||"},
    {Type::IFC, "Input IFC file (*.ifc)|*.ifc||"},
    {Type::GxpX, "Input GxpX file (*.gxpxz)|*.gxpxz||"},
    {Type::NZJJSON, "Input NZJJSON file (*.payload.json)|*.payload.json||"},
    {Type::STEP, "Input STEP Files (*.step;*.stp;*.stpz)|*.step;*.stp;*.stpz||"},
};

const std::map<Type, std::pair<const char*, const char*>> outputFilters = {
    {Type::ACIS, {"Output ACIS file (*.kvl)|*.kvl||*", ".kvl"}},
    {Type::GxpXML, {"Output Gxp XML file (*.gxpx)|*.gxpx||*", ".gxpx"}},
    {Type::GxpX, {"Output GxpX file (*.gxpxz)|*.gxpxz||*", ".gxpxz"}},
};

// Extensions stand here without their dot, which getExtensionAndFileDescription puts in front;
// those in outputFilters already carry it.
const std::map<Type, std::pair<const char*, const char*>> descriptions = {
    {Type::GxpXML, {"Gxp XML", "gxpx"}}, {Type::STL, {"STL", "stl"}},       {Type::OBJ, {"OBJ", "obj"}},
    {Type::GxpX, {"GxpX", "gxpxz"}},     {Type::GBXML, {"GBXML", "gbxml"}},
};

constexpr const char* fileTypeParameter = "fileType";

// The dot is added so that the result compares directly with the dotted extensions of the callers;
// a path without an extension gives an empty string, not a lone dot.
AString dottedExtensionOf(const FilePath& path)
{
    const AString extension = path.extension();
    return extension.empty() ? AString() : AString("." + extension.utf8());
}

/// A file that the user did not name, but that the required extension leads to, is replaced only when they agree.
bool mayWrite(const FilePath& chosen, const FilePath& final)
{
    // The message box appears only when the extension changed the path and a file already stands
    // there; any answer but Yes refuses.
    return final == chosen || !FileUtil::fileExists(final) ||
           stdMessageBox(ResourceId("Exchange_ReplaceFile"), final.fileName(),
                         MessageStyle::YesNo | MessageStyle::Warning) == ButtonId::Yes;
}

} // namespace

AString inputFileFilter(GxpCADSystemFileType fileType)
{
    const auto found = inputFilters.find(fileType);
    if (found == inputFilters.end())
        throw ArgumentException(FunctionId(), fileTypeParameter, "Add support for a new input filter.");
    return found->second;
}

std::pair<AString, AString> getOutputFileTypeAndFilter(GxpCADSystemFileType fileType)
{
    const auto found = outputFilters.find(fileType);
    if (found == outputFilters.end())
        throw ArgumentException(FunctionId(), fileTypeParameter, "Add support for new output file type.");
    return {found->second.first, found->second.second};
}

std::pair<AString, AString> getExtensionAndFileDescription(GxpCADSystemFileType fileType)
{
    const auto found = descriptions.find(fileType);
    if (found == descriptions.end())
        throw ArgumentException(FunctionId(), fileTypeParameter, "Invalid file type");
    return {found->second.first, AString(std::string(".") + found->second.second)};
}

FilePath withRequiredExtension(const FilePath& chosen, const AString& extension)
{
    if (dottedExtensionOf(chosen).asLower() == extension.asLower())
        return chosen;
    // The extension must begin with its dot, since substr(1) drops the first character: ".gxpx" is
    // passed on as "gxpx".
    return chosen.withExtension(AString(extension.utf8().substr(1)));
}

FilePath withAppendedExtension(const FilePath& chosen, const AString& extension)
{
    // Case counts here, unlike in withRequiredExtension: "a.GXPX" with ".gxpx" becomes
    // "a.GXPX.gxpx".
    if (dottedExtensionOf(chosen) == extension)
        return chosen;
    return FilePath(chosen.native() + extension.utf8());
}

std::optional<FilePath> chooseExportOutput(GxpCADSystemFileType fileType)
{
    switch (fileType) {
    case Type::GxpXML:
    case Type::GxpX:
    case Type::GBXML: {
        const auto [description, extension] = getExtensionAndFileDescription(fileType);
        const std::string dotted = extension.utf8();
        const AString filter("Output " + description.utf8() + " file (*" + dotted + ")|*" + dotted + "||*");
        AFileDialog dialog(AFileDialog::Mode::Save, filter, AString(dotted.substr(1)));
        if (dialog.doModal() != ButtonId::Ok)
            return std::nullopt;
        const FilePath chosen(dialog.getPathName());
        // For GxpX, a chosen "a.gxpx" becomes "a.gxpx.gxpxz", a path the user did not pick, so
        // mayWrite needs both paths.
        const FilePath final = withAppendedExtension(chosen, extension);
        if (!mayWrite(chosen, final))
            return std::nullopt;
        return final;
    }
    case Type::NZJJSONFolder: {
        ADirSelectDlg dialog;
        if (dialog.doModal() != ButtonId::Ok)
            return std::nullopt;
        return FilePath(dialog.getPath());
    }
    // STL and OBJ have descriptions but end here too; the caller gets the same empty result as for
    // a cancel.
    default:
        dbgWarn("Invalid file type");
        return std::nullopt;
    }
}

} // namespace tlv::Detail
