#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Resources/ExternalResourceType.h"

namespace tlv {

class FieldVisitor;

/// How a reference's loaded version stands against the server's.
enum class ResourceVersionStatus {
    Current = 0,
    OutOfDate = 1,
    Unknown = 2 ///< no server, no version loaded, or the server cannot tell
};

/// Names a resource of a server: the server, the type and the path the server knows it by, with the version that
/// was loaded last. The display path is what a user reads when the in-session path is empty.
class ExternalResourceReference {
public:
    ExternalResourceReference() = default;
    ExternalResourceReference(const GUIDvalue& serverId, const ExternalResourceType& type, AString inSessionPath);

    /// A reference to a file by its path on the built-in local server.
    static ExternalResourceReference forLocalFile(const ExternalResourceType& type, const AString& path);

    const GUIDvalue& getServerId() const { return m_serverId; }
    const ExternalResourceType& getResourceType() const { return m_type; }
    const AString& getInSessionPath() const { return m_inSessionPath; }
    const AString& getDisplayPath_() const { return m_displayPath; }
    void setDisplayPath_(AString path) { m_displayPath = std::move(path); }
    /// The in-session path, or the display path when that is empty.
    const AString& getPathForUser() const { return m_inSessionPath.empty() ? m_displayPath : m_inSessionPath; }

    const AString& getLoadedVersion() const { return m_loadedVersion; }
    void setLoadedVersion(AString version) { m_loadedVersion = std::move(version); }

    bool isValid() const { return m_serverId.isValid() && m_type.isValid(); }
    bool isUsingBuiltInLocalServer_() const;
    /// Whether its server is registered now.
    bool serverExists_() const;

    /// Asks the server for its current version. A server that throws or is missing gives `Unknown`.
    ResourceVersionStatus getResourceVersionStatus() const;

    void visitFields(FieldVisitor& visit);
    bool operator==(const ExternalResourceReference&) const = default;

private:
    GUIDvalue m_serverId;
    ExternalResourceType m_type;
    AString m_inSessionPath;
    AString m_displayPath;
    AString m_loadedVersion;
};

using ExternalResourceReferenceMap = Map<ExternalResourceType, ExternalResourceReference>;

} // namespace tlv
