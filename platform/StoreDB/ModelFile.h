#pragma once

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ModelFormat.h"

#include <functional>

namespace tlv {

enum class StoreError {
    NotFound,
    CannotRead,
    NotAModel,
    Corrupt,
    NewerVersion,
    CannotWrite,
    Unsavable ///< the model holds something that could not be read back
};

struct StoreFailure {
    StoreError error;
    AString message; ///< for the user; it names the file
};

template <class T>
using Stored = Expected<T, StoreFailure>;

/// The version of the fields is the version of the file. Version 2 added the families of a project, which version 1
/// knew only as the family names of its types.
inline constexpr int modelFormatVersion = static_cast<int>(currentModelFormat);
inline constexpr int firstVersionWithFamilies = static_cast<int>(ModelFormat::v2);

/// What a model file says about itself. This part of the format is the same in every version.
struct ModelFileHeader {
    int version = modelFormatVersion;
    int readableFrom = modelFormatVersion; ///< the oldest version whose reader understands the file
    AString producer = ownProducer;
    DocumentKind kind = DocumentKind::Project;

    static constexpr const char* ownProducer = "Talvo";
};

/// A model file in memory, with its checksums verified but its elements not yet read.
struct ModelFile {
    static Stored<ModelFile> read(const FilePath& path);

    /// Whatever happens, the file is afterwards either as it was or whole.
    Stored<void> write(const FilePath& path) const;

    /// The file of a document. Transient elements are left out. A local copy's file gets a mark of its own.
    static Stored<ModelFile> of(const ADocument& document);

    /// Adds a document with these contents to the application; after a failure nobody has heard of it.
    /// `prepare` sees the complete document before anyone else.
    Stored<ADocument*> load(const std::function<void(ADocument&)>& prepare) const;

    AString name; ///< for messages
    ModelFileHeader header;
    std::string model;
    std::string summary;     ///< XML for other programs; written, never read
    std::string worksharing; ///< empty unless the model is a local copy of a central model
    std::string sentRecord;  ///< of a local copy, what synchronising sent since the file was saved
    AString localCopyMark;   ///< of a local copy written, the mark that its record of what was sent is to name
    std::string history;     ///< the episodes and what they did to the elements; empty when there is none
};

/// Writes the document and changes nothing in it but, for a local copy, what it keeps of its own file: a local copy
/// lives in the file it was written to from then on. Asks and shows nothing.
Stored<void> saveModel(const ADocument& document, const FilePath& path);

/// Opens the file as a document of the application. Asks and shows nothing.
Stored<ADocument*> openModel(const FilePath& path);

/// The streams that describe a family (plain XML) and a project (a zip archive of the XML).
inline constexpr const char* partSummaryStream = "PartSummary";
inline constexpr const char* projectInformationStream = "ProjectInformation";

} // namespace tlv
