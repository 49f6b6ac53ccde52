#pragma once

#include "AddInManifest.h"
#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"

#include <functional>

namespace tlv {

class ADynamicLinkLibrary;
class AddInSession;

/// Finds the add-ins in their folders, asks the user about those not yet trusted, and starts them; shuts them down
/// and unloads them when it ends.
///
/// Each add-in has a folder of its own with its manifest and its library: a folder of add-ins holds such folders, or
/// is one. The user trusts an add-in "always" by its id and the checksum of its library, which the profile keeps, so
/// a changed library is asked about again. Every decision is journaled, so that a replay loads the same add-ins
/// without asking; a run that may not ask loads only those that are trusted.
class AddInLoader : NonCopyable {
public:
    /// Tells of an add-in that was not loaded, and why.
    using Report = std::function<void(const AString& addInName, const AString& reason)>;

    struct Settings {
        Arr<FilePath> folders;
        /// Whether the user may be asked about an add-in not yet trusted.
        bool mayAsk = true;
        Report report;
    };

    explicit AddInLoader(Settings settings);
    /// Shuts the add-ins down, the last started first.
    ~AddInLoader();

    /// The add-ins that ship with the program, which are trusted without asking.
    static FilePath bundledFolder();
    /// The bundled add-ins, the user's folder of add-ins, then `extra`.
    static Arr<FilePath> standardFolders(const Arr<FilePath>& extra);
    /// Trusts an add-in always, as the user does who answers so when it first loads, until its library changes.
    static void trustAlways(const GUIDvalue& id, const FilePath& library);
    /// The loader that runs, if any.
    static const AddInLoader* current();

    void loadAll();
    bool isLoaded(const GUIDvalue& id) const;

private:
    struct Loaded;

    void consider(const FilePath& folder);
    void load(const AddInManifest& manifest, const FilePath& library);
    bool userAgrees(const AddInManifest& manifest, const FilePath& library);

    Settings m_options;
    Set<GUIDvalue> m_seen;
    OwnerArr<Loaded> m_loaded;
    /// The libraries of add-ins that failed to start stay loaded, in case they left something behind.
    OwnerArr<ADynamicLinkLibrary> m_retired;
};

/// The text that identifies the content of a file: its SHA-256, in hexadecimal. Empty when it cannot be read.
AString fileChecksum(const FilePath& path);

} // namespace tlv
