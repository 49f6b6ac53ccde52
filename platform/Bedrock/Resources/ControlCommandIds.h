#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The commands of controls that the pick editor itself knows about.
namespace tlv::ControlCmd {

/// Drags the control with the element drag editor.
inline constexpr CoreId DragElements{-2};
inline constexpr CoreId DragElementsUnsnapped{-4};
inline constexpr CoreId DragElementsByHandle{33009};
inline constexpr CoreId DragElementsBySymbol{56400};
inline constexpr CoreId DragFirstHandle{49770};
inline constexpr CoreId DragSecondHandle{49771};
/// Drags the control with a `SimpleDragEditor`.
inline constexpr CoreId SimpleDrag{-3};
inline constexpr CoreId SimpleDragRegenerating{-5};

/// Names the undo step of a drag.
inline constexpr CoreId DragUndoName{38527};

/// The one command that also runs on a double click of an ordinary control.
inline constexpr CoreId EditValue{33207};
/// The buttons beside a value that is being edited.
inline constexpr CoreId Ok{1};
inline constexpr CoreId Cancel{2};

} // namespace tlv::ControlCmd
