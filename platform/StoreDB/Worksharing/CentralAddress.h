#pragma once

#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Central/SqliteConnection.h"

#include <memory>
#include <string>

namespace tlv {

class ADocument;

/// A central model's address: a file, or `tserver://HOST[:PORT]/FOLDER/MODEL` for a database server.
struct CentralAddress {
    static constexpr const char* serverScheme = "tserver://";
    static constexpr const char* cloudScheme = "tcloud://";
    static constexpr const char* fileExtension = "tlxc";

    bool isServer() const { return !path.empty() && path.find("://") != std::string::npos; }
    /// Whether a path names a central model: a server's address, or a file of central models.
    static bool isCentralPath(const std::string& path);
    std::string path;
};

/// The database of a central model at an address. A server that refuses the sign-in is asked once more, after the user
/// has signed in. Throws a `ModelServerException`.
Owner<SqlConnection> connectTo(const CentralAddress& address, SqliteConnection::Mode mode);

/// Opens the store of a central model at an address. Throws a `ModelServerException`.
std::shared_ptr<CentralStore> openCentralStore(const CentralAddress& address);
std::shared_ptr<CentralStore> createCentralStore(const CentralAddress& address);

/// A central in the cloud: by its scheme, or by a host that the profile's section "Servers" marks as one. Under a
/// host's name that section may instead give the host and port that the name stands for. There is no cloud service
/// here: opening a cloud central is refused with a word to the user.
bool isCloudAddress(const CentralAddress& address);
bool isModelInCloud(const ADocument& document);

} // namespace tlv
