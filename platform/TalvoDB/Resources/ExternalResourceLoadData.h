#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Document/ModelPath.h"
#include "TalvoDB/Links/LinkLoadResult.h"
#include "TalvoDB/Resources/ExternalResourceReference.h"

#include <optional>

namespace tlv {

/// What came of loading one resource.
enum class ExternalResourceLoadStatus {
    Success = 0,
    ResourceAlreadyCurrent = 1, ///< the loaded version was the server's current one; nothing was read
    NotFound = 2,
    Unreadable = 3,         ///< found but damaged, or not in the form its type needs
    ServerNotAvailable = 4, ///< no server of that id is registered: its add-in is missing
    ServerFailure = 5       ///< the server threw or reported an error of its own
};

/// Why a load happens.
enum class ExternalResourceLoadOperation {
    Automatic = 0, ///< opening a document, or reloading everything
    Explicit = 1   ///< the user asked for this one resource
};

struct ExternalResourceLoadContext {
    ExternalResourceLoadOperation operation = ExternalResourceLoadOperation::Automatic;
    /// The model that asked for the load; empty for one that was never saved.
    ModelPath callingDocumentModelPath;

    bool callingDocumentHasModelPath() const { return !callingDocumentModelPath.isEmpty(); }
    const ModelPath& getCallingDocumentModelPath() const { return callingDocumentModelPath; }
};

/// What a server delivers. The kind follows from the resource's type: `createFor` makes the right one.
class ExternalResourceLoadContent {
public:
    virtual ~ExternalResourceLoadContent() = default;

    static Owner<ExternalResourceLoadContent> createFor(const ExternalResourceType& type);
    virtual Owner<ExternalResourceLoadContent> clone() const = 0;

    ExternalResourceLoadStatus getLoadStatus() const { return m_status; }
    void setLoadStatus(ExternalResourceLoadStatus status) { m_status = status; }
    /// Why the load failed, in words for the user; empty when it did not.
    const AString& getFailureReason() const { return m_failureReason; }
    void setFailureReason(AString reason) { m_failureReason = std::move(reason); }
    /// The version of what was delivered.
    const AString& getVersion() const { return m_version; }
    void setVersion(AString version) { m_version = std::move(version); }

    /// For a file-based type: the file on this machine that holds the resource.
    const AString& getLoadedFilePath() const { return m_loadedFilePath; }
    void setLoadedFilePath(AString path) { m_loadedFilePath = std::move(path); }

private:
    ExternalResourceLoadStatus m_status = ExternalResourceLoadStatus::NotFound;
    AString m_failureReason;
    AString m_version;
    AString m_loadedFilePath;
};

class FileLoadContent final : public ExternalResourceLoadContent {
public:
    Owner<ExternalResourceLoadContent> clone() const override { return std::make_unique<FileLoadContent>(*this); }
};

/// A linked model's content also carries what came of opening the model.
class LinkLoadContent final : public ExternalResourceLoadContent {
public:
    Owner<ExternalResourceLoadContent> clone() const override { return std::make_unique<LinkLoadContent>(*this); }

    const LinkLoadResult* getLinkLoadResult() const { return m_result ? &*m_result : nullptr; }
    LinkLoadResult* getLinkLoadResult() { return m_result ? &*m_result : nullptr; }
    void setLinkLoadResult(LinkLoadResult result) { m_result = std::move(result); }

private:
    std::optional<LinkLoadResult> m_result;
};

/// One row of a keynote table: its key, its text and the key of the row it falls under (empty for a top row).
struct KeynoteEntry {
    AString key;
    AString text;
    AString parentKey;

    void visitFields(FieldVisitor& visit);
    bool operator==(const KeynoteEntry&) const = default;
};

/// A keynote table is read into the document: its content is its rows.
class KeynoteTableLoadContent final : public ExternalResourceLoadContent {
public:
    Owner<ExternalResourceLoadContent> clone() const override
    {
        return std::make_unique<KeynoteTableLoadContent>(*this);
    }

    Arr<KeynoteEntry>& entries() { return m_entries; }
    const Arr<KeynoteEntry>& entries() const { return m_entries; }

private:
    Arr<KeynoteEntry> m_entries;
};

/// One request to load one resource, and what came of it. Copies are deep.
class ExternalResourceLoadData {
public:
    ExternalResourceLoadData() = default;
    ExternalResourceLoadData(const GUIDvalue& loadRequestId, ExternalResourceReference reference,
                             ExternalResourceLoadContext context);
    ExternalResourceLoadData(const ExternalResourceLoadData& other);
    ExternalResourceLoadData& operator=(const ExternalResourceLoadData& other);
    ExternalResourceLoadData(ExternalResourceLoadData&&) = default;
    ExternalResourceLoadData& operator=(ExternalResourceLoadData&&) = default;

    /// Set when the resource was already current, so that nothing of it needs reporting.
    bool m_alreadyCurrent = false;

    const GUIDvalue& getLoadRequestId() const { return m_loadRequestId; }
    const ExternalResourceReference& getExternalResourceReference() const { return m_reference; }
    ExternalResourceReference& getExternalResourceReference() { return m_reference; }
    const ExternalResourceType& getExternalResourceType() const { return m_reference.getResourceType(); }
    const ExternalResourceLoadContext& getLoadContext() const { return m_context; }

    ExternalResourceLoadStatus getLoadStatus() const;
    void setLoadStatus(ExternalResourceLoadStatus status);

    const ExternalResourceLoadContent* getLoadContent_() const { return m_content.get(); }
    ExternalResourceLoadContent* getLoadContentForWrite() { return m_content.get(); }
    void setLoadContent(Owner<ExternalResourceLoadContent> content) { m_content = std::move(content); }

    /// By in-session path without regard to case, then by request id.
    static bool lessThan_(const ExternalResourceLoadData& a, const ExternalResourceLoadData& b);
    bool operator<(const ExternalResourceLoadData& other) const { return lessThan_(*this, other); }

private:
    GUIDvalue m_loadRequestId;
    ExternalResourceReference m_reference;
    ExternalResourceLoadContext m_context;
    Owner<ExternalResourceLoadContent> m_content;
};

} // namespace tlv
