#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;
class FilePath;

/// Says what is wrong and ends the process.
[[noreturn]] void reportFault(const std::string& what);

/// The documents that are open, each with its title and every field of every element.
std::string describeOpenModels();

/// A fault, shown by the first line that differs, unless the two descriptions are the same.
void requireSameModel(const std::string& expected, const std::string& actual, const std::string& what);

/// What must hold whatever the user does. While it lives, a debug warning is a fault too.
class Oracles : NonCopyable {
public:
    /// Documents belong to files in the working directory, or with `scratch` anywhere inside that folder.
    Oracles();
    explicit Oracles(FilePath scratch);

    /// Between two actions of the user.
    void checkState() const;

    // For the end, when no tool runs.

    void checkSavingAndReopening(const FilePath& scratchFile) const;
    void checkUndoingEverything() const;

private:
    FilePath m_scratch;
    Map<const ADocument*, std::string> m_firstModels;
    /// Documents that have been workshared, of which the history no longer leads back to the first model.
    mutable Set<const ADocument*> m_everWorkshared;
    DbgWarnInterceptor m_warnings;
    Connection m_openings;
};

} // namespace tlv
