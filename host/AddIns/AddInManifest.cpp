/*
 * Turns an add-in's manifest into checked values and resolves its library to a file in the
 * add-in's folder. Reading stops at the first thing wrong and returns it as a sentence; exceptions
 * from the JSON parser and from textOf become such errors too. Whether the library exists is left
 * to libraryPath.
 */
#include "AddInManifest.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Text/AStringValidation.h"

#include <nlohmann/json.hpp>

namespace tlv {
namespace {

// A key that is missing, not a string or empty fails alike, by an exception that the catch in
// `read` turns into its error.
std::string textOf(const nlohmann::json& manifest, const char* key)
{
    const auto value = manifest.find(key);
    if (value == manifest.end() || !value->is_string() || value->get<std::string>().empty())
        throw std::runtime_error(AString::format("The manifest gives no \"%s\".", key).utf8());
    return value->get<std::string>();
}

} // namespace

Expected<AddInManifest, AString> AddInManifest::read(const FilePath& folder)
{
    const FilePath file = folder / fileName;
    const std::optional<std::string> text = FileUtil::readFile(file);
    if (!text)
        return Unexpected(AString::format("%s cannot be read.", file.asAString()));
    try {
        const nlohmann::json manifest = nlohmann::json::parse(*text);
        if (!manifest.is_object())
            return Unexpected(AString("The manifest is not a JSON object."));
        AddInManifest read;
        read.folder = folder;
        read.name = textOf(manifest, "name");
        if (!AStringValidation::isWord_(read.name))
            return Unexpected(AString("The add-in's name may hold only letters, digits and underscores."));
        const std::optional<GUIDvalue> id = GUIDvalue::parse(textOf(manifest, "id"));
        if (!id || !id->isValid())
            return Unexpected(AString("The manifest's \"id\" is not a GUID."));
        read.id = *id;
        read.vendor = textOf(manifest, "vendor");
        read.library = textOf(manifest, "library");
        const auto version = manifest.find("interfaceVersion");
        // 1 passes, while 1.0 and "1" do not.
        if (version == manifest.end() || !version->is_number_integer())
            return Unexpected(AString("The manifest gives no \"interfaceVersion\" as a whole number."));
        read.interfaceVersion = version->get<int>();
        return read;
    } catch (const std::exception& error) {
        return Unexpected(AString::format("The manifest is not valid: %s", error.what()));
    }
}

Expected<FilePath, AString> AddInManifest::libraryPath() const
{
    // Both paths are made canonical before they are compared. The slash added to `home` ends the
    // folder's name: with /addins/Sample as home, /addins/Sample2/libSample.so is outside.
    const FilePath home = FileUtil::canonicalPath(folder);
    const FilePath file = FileUtil::canonicalPath(folder / FilePath(library));
    // Whatever the text says, "..", a link or an absolute path, only a file of the folder's own is run.
    const bool inside = file.native().starts_with(home.native() + "/");
    // An absolute path is turned down even when it points into the folder.
    if (!inside || FilePath(library).isAbsolute())
        return Unexpected(
            AString::format("Its library %s does not lie within its folder %s.", library, home.asAString()));
    if (!FileUtil::fileExists(file))
        return Unexpected(AString::format("Its library %s is missing.", file.asAString()));
    return file;
}

} // namespace tlv
