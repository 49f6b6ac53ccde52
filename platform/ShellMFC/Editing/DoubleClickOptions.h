#pragma once

namespace tlv {

enum class DoubleClickTarget { Family = 0, SketchedElement = 1, ViewOnSheet = 2 };
enum class DoubleClickAction { Nothing = 0, EditFamily = 1, EditType = 2, ActivateView = 3, EditSketch = 4 };

/// What a double click does to each kind of element, kept in the profile's section "DoubleClick".
namespace DoubleClickOptions {

DoubleClickAction getAction(DoubleClickTarget target);
void setAction(DoubleClickTarget target, DoubleClickAction action);

} // namespace DoubleClickOptions
} // namespace tlv
