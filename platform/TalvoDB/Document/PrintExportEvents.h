#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoEventArgs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tlv {

/// An event for add-ins that comes before an operation on a document; any observer may cancel the operation.
class TalvoAPIPreDocEventArgs : public TalvoEventArgs {
    TLV_EVENT_CLASS(TalvoAPIPreDocEventArgs, TalvoEventArgs);

public:
    explicit TalvoAPIPreDocEventArgs(ADocument* document, APIEventArgsType type = 0) : TalvoEventArgs(document, type)
    {
        setCancellable_(true);
    }
};

/// What an export writes. One numbering serves the export events before and after an export.
enum class ExportKind : std::int32_t {
    Database = 6, ///< Tables of instances and types; it shows no view.
    Pdf = 16,
    GxpXML = 20, ///< What a 3D view shows, as exchange files of these kinds.
    GxpX = 21,
    NZJJSON = 22,
    GBXML = 23,       ///< The building's surfaces for energy analysis.
    NZJExchange = 24, ///< What a 3D view shows, published to an exchange service.
};

/// A document's views or sheets are about to be printed.
class DocumentPrintingEventArgs final : public TalvoAPIPreDocEventArgs {
    TLV_EVENT_CLASS(DocumentPrintingEventArgs, TalvoAPIPreDocEventArgs);

public:
    DocumentPrintingEventArgs(ADocument* document, Arr<ElementId> viewIds)
        : TalvoAPIPreDocEventArgs(document), m_viewIds(std::move(viewIds))
    {
    }

    const Arr<ElementId>& getViewElementIds() const { return m_viewIds; }

private:
    Arr<ElementId> m_viewIds;
};

/// A document is about to be exported to a file.
class FileExportingEventArgs final : public TalvoAPIPreDocEventArgs {
    TLV_EVENT_CLASS(FileExportingEventArgs, TalvoAPIPreDocEventArgs);

public:
    FileExportingEventArgs(ADocument* document, ExportKind kind, Arr<ElementId> viewIds, bool inBackground = false)
        : TalvoAPIPreDocEventArgs(document), m_kind(kind), m_viewIds(std::move(viewIds)), m_inBackground(inBackground)
    {
    }

    ExportKind getExportKind() const { return m_kind; }
    /// The views whose contents the export writes; none for an export of the whole model.
    const Arr<ElementId>& getViewElementIds() const { return m_viewIds; }
    /// Whether the export goes on after the call that started it has returned.
    bool isExportInBackground() const { return m_inBackground; }

private:
    ExportKind m_kind;
    Arr<ElementId> m_viewIds;
    bool m_inBackground;
};

/// An export has finished. The document is null when it was closed while the export ran in the background.
class FileExportedEventArgs final : public TalvoAPIPostDocEventArgs {
    TLV_EVENT_CLASS(FileExportedEventArgs, TalvoAPIPostDocEventArgs);

public:
    FileExportedEventArgs(ADocument* document, ExportKind kind, std::string filePath, bool succeeded)
        : TalvoAPIPostDocEventArgs(document), m_kind(kind), m_filePath(std::move(filePath)), m_succeeded(succeeded)
    {
    }

    ExportKind getExportKind() const { return m_kind; }
    const std::string& getFilePath() const { return m_filePath; }
    bool hasSucceeded() const { return m_succeeded; }

private:
    ExportKind m_kind;
    std::string m_filePath;
    bool m_succeeded;
};

} // namespace tlv
