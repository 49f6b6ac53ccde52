#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Resources/CoreId.h"

#include <functional>

namespace tlv {

class ADialog;
class ADialogCore;
class Dice;
class Tally;

/// While it lives, modal dialogs and context menus are answered at random. A file dialog only ever gets the name of a
/// file in the working directory. A menu item that `isNeglected` names is chosen first, mostly.
class Answers : NonCopyable {
public:
    Answers(Dice& dice, Tally& tally, std::function<bool(CoreId)> isNeglected);
    ~Answers();

    /// Clicks, types into or chooses from one of the controls that the user could.
    void workAControl(ADialogCore& dialog);

private:
    void answer(ADialog& dialog);
    void chooseFile(ADialog& dialog);

    Dice& m_dice;
    Tally& m_tally;
    std::function<bool(CoreId)> m_isNeglected;
};

} // namespace tlv
