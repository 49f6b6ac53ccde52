#pragma once

#include <functional>

class QWidget;

namespace tlv {

class ADialog;

/// Works a modal dialog in the user's place, through `ADialog::operate`. A dialog that it leaves open is unanswered.
using DialogOperator = std::function<void(ADialog&)>;

namespace DialogUtil {

/// The modal dialog in front, else the main window, else null.
QWidget* getSafeParentWnd();
/// Empty gives dialogs back to the user. Answers the operator before.
DialogOperator setOperator(DialogOperator dialogOperator);
const DialogOperator& getOperator();

} // namespace DialogUtil
} // namespace tlv
