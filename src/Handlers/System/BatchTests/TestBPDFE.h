#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Document/ProjectRef.h"

namespace tlv {

class ADocument;
class DBView;

namespace DebugModes {
extern DebugMode Quorvane_TestBPDFE;
}

/// Tries the background PDF export on every exportable view of one document, or of every project below a folder.
/// In a folder run each file is first saved without worksets into the output folder and exported from that copy;
/// when its PDF is there, the copy is saved once more as "<title>_afterExport.tlx", which is opened and closed again.
/// Everything here does nothing while the switch `Quorvane_TestBPDFE` is off.
class TestBPDFE {
public:
    static void init(const AString& root, const AString& folder);
    static void init(ADocument* document, const AString& folder);
    /// Starts the run that `init` prepared, or resumes a folder run that stopped for want of workers.
    static void doExport();
    /// A queued file's export is finished.
    static void onFileExported(ADocument* document);

    /// Whether the document was opened by a folder run, and is waiting for its export.
    static bool isAwaitingExport(const ADocument* document);
    static int nextFileIndex() { return s_nextFileIndex; }

private:
    friend class TestBPDFETest;

    static void exportAllViews(ADocument* document, const AString& folder);
    static void exportAllViewsFromFiles(const Arr<AString>& files, const AString& folder, int start);
    static bool isExportableView(const DBView* view);
    static ProjectRef simulateOpenTLXFileInUI(const AString& path, bool detach);
    /// Opens, saves detached and opens the copy of one queued file; false when it was passed over.
    static bool exportFromFile(const AString& path, const AString& folder);

    static AString s_exportFolder;
    static Arr<AString> s_files;
    static ProxyLink<ADocument> s_document;
    static int s_nextFileIndex;
    static bool s_busy;
    static bool s_singleDocument;
    /// The copies of this run that are being exported, and the targets written so far.
    static Arr<ProxyLink<ADocument>> s_awaiting;
    static Set<AString> s_written;
};

} // namespace tlv
