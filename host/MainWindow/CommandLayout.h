#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// One row of resources/menus.json, which describes its keys.
struct MenuRow {
    enum class Kind { Separator, Command, Menu, List };
    enum class Button { None, Toolbar, StatusBar };

    Kind kind = Kind::Separator;
    CoreId command;
    /// The title of a menu, or the name of a list.
    AString name;
    /// Of a menu: the toolbar of the only mode in which it is shown, if there is one.
    CoreId mode;
    AString icon;
    Arr<AString> shortcuts;
    Button button = Button::None;
    /// Shown only while it is enabled.
    bool contextual = false;
    /// Shown only while this visibility condition, if there is one, holds.
    AString condition;
    Arr<MenuRow> rows;
};

/// The menus of the menu bar. A row that names an unknown command is left out with a debug warning.
Arr<MenuRow> loadCommandLayout();

} // namespace tlv
