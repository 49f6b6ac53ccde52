#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Expected.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// What `talvo` was asked to do.
struct CommandLine {
    FilePath model;
    FilePath journal;
    /// Folders of add-ins besides the user's own.
    Arr<FilePath> addInFolders;
    bool hidden = false;
    bool dumpCommands = false;
    bool help = false;

    /// `arguments` are those after the program's name. The error says what is wrong with them.
    static Expected<CommandLine, AString> parse(const Arr<AString>& arguments);
};

} // namespace tlv
