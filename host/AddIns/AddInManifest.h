#pragma once

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// What an add-in says of itself, in `manifest.json` in its folder:
///
///     {"name": "Sample", "id": "...", "vendor": "...", "library": "libSample.so", "interfaceVersion": 1}
///
/// The name names the add-in's commands in journals, so it is made of letters, digits and underscores.
struct AddInManifest {
    static constexpr const char* fileName = "manifest.json";

    AString name;
    GUIDvalue id;
    AString vendor;
    /// As the manifest gives it, relative to the folder.
    AString library;
    int interfaceVersion = 0;
    /// The add-in's folder.
    FilePath folder;

    /// The error says what is wrong, in a sentence.
    static Expected<AddInManifest, AString> read(const FilePath& folder);

    /// The library's file, when it lies within the add-in's folder and exists.
    Expected<FilePath, AString> libraryPath() const;
};

} // namespace tlv
