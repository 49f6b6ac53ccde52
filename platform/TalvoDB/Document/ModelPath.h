#pragma once

#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// Where a model is kept: the path of a file, or the address of a model on a server.
class ModelPath {
public:
    ModelPath() = default;
    explicit ModelPath(const FilePath& path) : m_path(path.asAString()) {}

    FilePath asFilePath() const { return m_path; }
    const AString& getPath() const { return m_path; }
    bool isEmpty() const { return m_path.empty(); }

    /// False for an empty path and for an address with a scheme, such as "https://".
    bool isFilePath() const { return !isEmpty() && !m_path.contains("://"); }

    /// The path as a URI: "file://" and the path for a file, the address itself otherwise; empty for no path.
    AString getURIString() const { return isFilePath() ? AString("file://" + m_path.utf8()) : m_path; }

    AString getModelName() const { return asFilePath().fileName(); }
    AString getModelNameWithoutExtension() const { return asFilePath().stem(); }

    bool operator==(const ModelPath&) const = default;

private:
    AString m_path;
};

} // namespace tlv
