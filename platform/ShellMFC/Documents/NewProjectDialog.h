#pragma once

#include "Bedrock/Files/FilePath.h"

#include <optional>

namespace tlv {

struct NewProjectChoice {
    FilePath templatePath; ///< empty for a project without template
    bool createAsTemplate = false;
};

/// Asks what a new project starts from, offering `initial` first. Nothing when the user cancels.
std::optional<NewProjectChoice> askForNewProject(const NewProjectChoice& initial);

} // namespace tlv
