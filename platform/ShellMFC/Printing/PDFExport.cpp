/*
 * Flattens views into drawings on the calling thread, then saves them as one PDF, either at once
 * or on a separate thread. Both ways end in the same report, which raises the exported event or
 * logs an error; a background write posts that report to the main thread's queue. The futures of
 * background writes sit in one shared list, which finishBackgroundExports empties and waits for
 * before it runs the queue.
 */
#include "PDFExport.h"

#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "PdfDrawings.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Document/TalvoWorkerProxy.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/FlatExport.h"

#include <future>
#include <memory>
#include <mutex>

namespace tlv {
namespace {

constexpr const char* pdfExtension = "pdf";

// The name gains the extension only when it lacks it: "plan" becomes "plan.pdf", and an empty name
// becomes "export.pdf".
FilePath pdfTarget(const AString& folder, const PDFExportOptions& options)
{
    AString name = options.getFileName().empty() ? AString("export") : options.getFileName();
    if (!FilePath(name).hasExtension(pdfExtension))
        name += AString(".") + pdfExtension;
    return FilePath(folder) / FilePath(name);
}

/// The exports that are being written, kept so that their threads are waited for.
struct RunningExports {
    std::mutex mutex;
    Arr<std::future<void>> writing;

    void add(std::future<void> job)
    {
        const std::scoped_lock lock(mutex);
        // Only finished futures are dropped, because destroying one from std::async blocks until
        // its task ends, and here the mutex is held.
        std::erase_if(writing, [](const std::future<void>& done) {
            return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        writing.push_back(std::move(job));
    }

    // Hands the whole list over, so that the caller can wait without holding the mutex.
    Arr<std::future<void>> takeAll()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(writing, {});
    }
};

RunningExports& runningExports()
{
    static RunningExports exports;
    return exports;
}

/// Tells the document, when it is still open, that its export is there.
void reportWritten(ADocument* document, const FilePath& path, bool written)
{
    if (!written) {
        FYI::reportError(AString::format("The PDF file %s could not be written", path.asAString()));
        return;
    }
    FileExportedEventArgs(document, ExportKind::Pdf, path.native(), true).raise();
}

void writeInBackground(ADocument* document, const FilePath& path, Arr<FlatDrawing> drawings)
{
    auto job = std::make_shared<TalvoWorkerProxy::Job>();
    // The link is made before the thread starts and is resolved only in the posted functor, so the
    // writing thread itself never touches the document.
    auto written = [link = ProxyLink<ADocument>(document), path, job](bool succeeded) {
        getMainThreadInfo().post([link, path, job, succeeded] { reportWritten(link.get(), path, succeeded); });
    };
    runningExports().add(std::async(std::launch::async, [path, drawings = std::move(drawings), written] {
        written(saveDrawingsPdf(path, drawings));
    }));
}

} // namespace

Arr<FlatDrawing> flattenViewsForPrint(const ADocument& document, const Arr<ElementId>& viewIds)
{
    Arr<FlatDrawing> drawings;
    for (const ElementId id : viewIds) {
        if (const auto* view = document.getElement<DBView>(id))
            drawings.push_back(flattenView(*view));
    }
    return drawings;
}

bool exportPDFSnapshot(ADocument* document, const AString& folder, const Arr<ElementId>& viewIds,
                       const PDFExportOptions& options)
{
    if (!document)
        return false;
    FileExportingEventArgs exporting(document, ExportKind::Pdf, viewIds, options.isExportInBackground());
    exporting.raise();
    if (exporting.isCancelled())
        return false;

    const FilePath path = pdfTarget(folder, options);
    Arr<FlatDrawing> drawings = flattenViewsForPrint(*document, viewIds);
    if (options.isExportInBackground()) {
        writeInBackground(document, path, std::move(drawings));
        // True here means only that the write was started; a failure shows up later, in the
        // report.
        return true;
    }
    const bool written = saveDrawingsPdf(path, drawings);
    reportWritten(document, path, written);
    return written;
}

void finishBackgroundExports()
{
    // A task posts its report before its future becomes ready, so once these waits end the reports
    // are already queued for the call below.
    for (std::future<void>& job : runningExports().takeAll())
        job.wait();
    getMainThreadInfo().runQueuedFunctors();
}

} // namespace tlv
