#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Text/NamedArguments.h"

namespace tlv {

/// What a task dialog or message box reads and offers; resources/taskdialogs/README.md explains the fields.
struct TaskDialogTemplate {
    struct Choice {
        AString label;
        AString explanation;
    };
    struct Link {
        AString label;
        AString target;
    };

    AString icon;
    AString heading;
    AString text;
    AString details;
    AString checkBox;
    Arr<Choice> choices;
    Arr<int> buttons;
    Arr<Link> links;
    int defaultButton = 0; ///< 0 for the first.
    int dismissButton = 0; ///< 0 to go by the buttons.

    /// Every template of the resources, by id. A faulty one is left out with a debug warning.
    static const Map<AString, TaskDialogTemplate>& all();
    /// "ok", "cancel", "choice1" and so on.
    static AString buttonName(int buttonId);

    /// What Esc answers; 0 when the template has no such button.
    int harmlessAnswer() const;
    /// The names of the arguments that the texts ask for.
    Arr<AString> placeholders() const;
    TaskDialogTemplate filledWith(const NamedArguments& arguments) const;
};

} // namespace tlv
