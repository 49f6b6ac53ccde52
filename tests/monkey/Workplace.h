#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

#include <functional>
#include <string>
#include <sys/types.h>

namespace tlv {

class ADocument;
class Oracles;

/// Copies the templates that come with the program into the folder, under names of the office's own.
void copyTemplatesInto(const FilePath& folder);

/// Makes the folder the process's home, temporary and working directory, with the local copies in it too, and
/// lists the templates that come with the program and those that the folder holds.
void moveInto(const FilePath& folder);

/// Forks a process that works hidden in the folder, and ends with success when the work returns. Answers its pid.
pid_t startProcess(const FilePath& folder, const std::function<void()>& work);

/// Between two actions of the user: the oracles look, and a step that hangs ends the process.
void checkBetweenSteps(const Oracles& oracles);

/// The local copies of a central model that are open and connected to it.
Arr<ADocument*> openLocalCopies();

/// Every element that the copy shares with its central model, with its fields, one a line.
std::string describeSharedModel(const ADocument& copy);

} // namespace tlv
