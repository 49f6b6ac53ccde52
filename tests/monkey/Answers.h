#pragma once

#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

class ADialog;
class ADialogCore;
class Dice;
class Tally;

/// While it lives, modal dialogs and context menus are answered at random. A file dialog only ever gets the name of a
/// file in the working directory.
class Answers : NonCopyable {
public:
    Answers(Dice& dice, Tally& tally);
    ~Answers();

    /// Clicks, types into or chooses from one of the controls that the user could.
    void workAControl(ADialogCore& dialog);

private:
    void answer(ADialog& dialog);
    void chooseFile(ADialog& dialog);

    Dice& m_dice;
    Tally& m_tally;
};

} // namespace tlv
