#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// Checks one file of a source tree; a failed check has written its reasons to the journal.
class FileScanner {
public:
    virtual ~FileScanner() = default;
    /// True when the file passes, also when it cannot be read.
    virtual bool scanFile(const FilePath& path) = 0;

    AString failureMessage;
};

/// Enforces the rules of the context names that sources declare with DECLARE_CONTEXT_NAME: a name is used only in
/// the .cpp file that declares it, in exactly one call there, and no two .cpp files that declare names share a file
/// name. Each violation is a journal comment beginning "CCS;".
class ContextCallScanner final : public FileScanner {
public:
    bool scanFile(const FilePath& path) override;

private:
    /// The first .cpp file seen under each file name.
    Map<AString, AString, LessNoCase> m_fileNames;
};

/// The files that a walk hands to its scanner, by extension without the dot.
struct DirectoryScan {
    Arr<AString> extensions;
    FileScanner* scanner = nullptr;
};

/// Scans the folder's files, in the order of their names, then its subfolders likewise; never stops early. Links to
/// folders are not followed. True when every scanned file passed; a folder that cannot be read passes.
bool scanDirectory(const DirectoryScan& scan, const FilePath& folder);

/// The scan command: asks for the root of a source tree and scans its "source" folder.
void scanForContextReuse();

} // namespace tlv
