/*
 * Reads menus.json from the resource directory into a tree of menu rows. The key that is present
 * decides the kind of a row, and menus and modes recurse into their own rows. A single unknown
 * command costs only its row, whereas a JSON error anywhere yields an empty layout; both leave a
 * debug warning.
 */
#include "CommandLayout.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/ResourceId.h"

#include <nlohmann/json.hpp>

namespace tlv {
namespace {

Arr<MenuRow> readMenuRows(const nlohmann::json& rows);

MenuRow readCommandRow(const nlohmann::json& json)
{
    // Any value other than the two names tested below, or none, gives no button.
    const std::string button = json.value("button", "");
    // Shortcuts are separated by spaces: "Ctrl+Y Ctrl+Shift+Z" gives two. An absent or empty entry
    // gives an empty list.
    const std::string shortcuts = json.value("keys", "");
    return {.kind = MenuRow::Kind::Command,
            .command = CoreId::fromDescriptor(json.at("command").get<std::string>()),
            .icon = json.value("icon", ""),
            .shortcuts = shortcuts.empty() ? Arr<AString>() : AString(shortcuts).split(u' '),
            .button = button == "toolbar"     ? MenuRow::Button::Toolbar
                      : button == "statusBar" ? MenuRow::Button::StatusBar
                                              : MenuRow::Button::None,
            .contextual = json.value("contextual", false),
            .condition = json.value("when", std::string())};
}

MenuRow readMenuRow(const nlohmann::json& json)
{
    // The order of the tests matters when a row has several of these keys: the first match wins,
    // so a row with both "command" and "menu" is a command.
    if (json.contains("command"))
        return readCommandRow(json);
    if (json.contains("list"))
        return {.kind = MenuRow::Kind::List, .name = json.at("list").get<std::string>()};
    if (json.contains("mode")) {
        const CoreId mode = CoreId::fromDescriptor(json.at("mode").get<std::string>());
        return {.kind = MenuRow::Kind::Menu,
                .name = mode.getCoreString(),
                .mode = mode,
                .rows = readMenuRows(json.at("rows"))};
    }
    if (json.contains("menu")) {
        const std::string title = json.at("menu");
        return {.kind = MenuRow::Kind::Menu,
                .name = AString::loadString(ResourceId(title.c_str())),
                .rows = readMenuRows(json.at("rows"))};
    }
    // A row with none of the keys keeps the default kind and becomes a separator.
    return {};
}

Arr<MenuRow> readMenuRows(const nlohmann::json& rows)
{
    Arr<MenuRow> result;
    for (const nlohmann::json& json : rows) {
        MenuRow row = readMenuRow(json);
        if (row.kind == MenuRow::Kind::Command && !row.command.isValid())
            dbgWarn("A menu names an unknown command: " + AString(json.dump()));
        else
            result.push_back(std::move(row));
    }
    return result;
}

} // namespace

Arr<MenuRow> loadCommandLayout()
{
    // A file that cannot be read becomes empty text, which the parser rejects, so this case ends
    // in the handler below too.
    const std::string text = FileUtil::readFile(AutoName::resourceDirectory() / "menus.json").value_or("");
    try {
        constexpr bool throwOnError = true, allowComments = true;
        // Parsing and conversion both stay inside the try block: a menu without "rows" also throws
        // a JSON exception, from at().
        return readMenuRows(nlohmann::json::parse(text, nullptr, throwOnError, allowComments));
    } catch (const nlohmann::json::exception& error) {
        dbgWarn(AString::format("menus.json cannot be read: %s", error.what()));
        return {};
    }
}

} // namespace tlv
