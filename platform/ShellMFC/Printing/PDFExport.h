#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "DrawKernel/View/FlatDrawing.h"

namespace tlv {

class ADocument;

/// How views are exported to PDF.
class PDFExportOptions {
public:
    /// The file's name in the folder; ".pdf" is added unless it is there.
    void setFileName(const AString& name) { m_fileName = name; }
    const AString& getFileName() const { return m_fileName; }
    /// In the background the export returns once the drawings are made, and the file is written meanwhile.
    void setExportInBackground(bool background) { m_background = background; }
    bool isExportInBackground() const { return m_background; }

private:
    AString m_fileName;
    bool m_background = false;
};

/// What the views and sheets print, in the order given, each laid flat at its own scale. Ids that name no view are
/// passed over.
Arr<FlatDrawing> flattenViewsForPrint(const ADocument& document, const Arr<ElementId>& viewIds);

/// Exports the views into one PDF in `folder`, a page a view. Observers of the file-exporting event may cancel it
/// first. The drawings are made here, on the main thread; the file is written beside its target and renamed, in the
/// background when the options say so. When the file is there the file-exported event follows on the main thread,
/// for the document or, when it has been closed meanwhile, for none. A file that cannot be written is a journal
/// error and raises no event. False when the export was cancelled or, in the foreground, could not be written.
bool exportPDFSnapshot(ADocument* document, const AString& folder, const Arr<ElementId>& viewIds,
                       const PDFExportOptions& options);

/// Waits for the background exports that are running, then deals with their completion. A replay calls this between
/// records, so that it sees the same order of events however fast the files are written.
void finishBackgroundExports();

} // namespace tlv
