// Print and the export to PDF: both write the chosen views and sheets as flat vector drawings, a page each.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "ShellMFC/Printing/PdfDrawings.h"
#include "ShellMFC/Printing/PrintChoices.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <cstdlib>

namespace tlv {
namespace {

namespace PrintControl {
constexpr ControlId Views = 100, Toggle = 101, File = 102, Background = 103, WhatLabel = 104;
}

enum class PrintKind { Print, ExportPdf };

/// Where the PDF goes unless the user says otherwise: beside the model, under its title.
AString proposedPdf(const ADocument& document)
{
    const FilePath saved = document.getSavePath().asFilePath();
    const char* home = std::getenv("HOME");
    const FilePath folder = saved.empty() ? FilePath(home ? home : ".") : saved.directory();
    return (folder / FilePath(document.getTitleNoExtension() + ".pdf")).asAString();
}

/// Asks what to print and where the PDF goes. The list is `PrintChoices`; the dialog only shows and toggles it.
class PrintDialog final : public ADialog {
public:
    PrintDialog(PrintChoices& choices, PrintKind kind, AString file)
        : ADialog(ResourceId("Dialog_Talvo_Print")), m_choices(choices), m_kind(kind), m_file(std::move(file))
    {
    }

    const AString& file() const { return m_file; }
    bool inBackground() const { return m_background; }

private:
    void onInitDialog() override
    {
        if (m_kind == PrintKind::ExportPdf) {
            setTitle("Export to PDF");
            control(ButtonId::Ok).setText("Export");
            control(PrintControl::WhatLabel).setText("Views and sheets to export");
        }
        control(PrintControl::Background).setVisible(m_kind == PrintKind::ExportPdf);
        DialogControl list = control(PrintControl::Views);
        for (const PrintChoices::Row& row : m_choices.rows())
            list.addRow({row.title, chosenText(row.chosen)});
        list.fitColumns();
        updateData(false);
    }

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(PrintControl::File, m_file);
        exchange.check(PrintControl::Background, m_background);
    }

    bool onControl(ControlId id) override
    {
        if (id != PrintControl::Toggle)
            return id == PrintControl::Views;
        DialogControl list = control(PrintControl::Views);
        const int row = list.currentIndex();
        if (row < 0)
            return true;
        m_choices.toggle(std::size_t(row));
        list.setItemText(row, 1, chosenText(m_choices.rows()[std::size_t(row)].chosen));
        return true;
    }

    void onOK() override
    {
        updateData(true);
        if (m_choices.chosen().empty()) {
            stdMessageBox(ResourceId("Print_NothingChosen"), MessageStyle::Warning);
            return;
        }
        if (m_file.trimmed().empty()) {
            stdMessageBox(ResourceId("Print_NoFile"), MessageStyle::Warning);
            return;
        }
        endDialog(ButtonId::Ok);
    }

    static AString chosenText(bool chosen)
    {
        return AString::loadString(ResourceId(chosen ? "Print_Yes" : "Print_No"));
    }

    PrintChoices& m_choices;
    PrintKind m_kind;
    AString m_file;
    bool m_background = false;
};

/// Observers of the printing event may cancel it, or change the views first; the drawings are made after them.
bool printToPdf(ADocument& document, const Arr<ElementId>& views, const FilePath& pdf)
{
    DocumentPrintingEventArgs printing(&document, views);
    printing.raise();
    if (printing.isCancelled())
        return false;
    if (!saveDrawingsPdf(pdf, flattenViewsForPrint(document, views))) {
        stdMessageBox(ResourceId("Print_Failed"), pdf.asAString(), MessageStyle::Error);
        return false;
    }
    return true;
}

bool exportToPdf(ADocument& document, const Arr<ElementId>& views, const FilePath& pdf, bool inBackground)
{
    PDFExportOptions options;
    options.setFileName(pdf.fileName());
    options.setExportInBackground(inBackground);
    return exportPDFSnapshot(&document, pdf.directory().asAString(), views, options);
}

class PrintHandler final : public ACommandHandler {
public:
    explicit PrintHandler(PrintKind kind) : m_kind(kind) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        const DBView* view = context.getDBView();
        PrintChoices choices(document, view ? view->getId() : document.getActiveViewId());
        PrintDialog dialog(choices, m_kind, proposedPdf(document));
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        const FilePath pdf(dialog.file().trimmed());
        if (m_kind == PrintKind::Print)
            printToPdf(document, choices.chosen(), pdf);
        else
            exportToPdf(document, choices.chosen(), pdf, dialog.inBackground());
        return Err::Success;
    }

private:
    PrintKind m_kind;
};

const RegisteredHandler<PrintHandler> printCommand{Cmd::Print, PrintKind::Print};
const RegisteredHandler<PrintHandler> exportPdfCommand{Cmd::ExportPDF, PrintKind::ExportPdf};

} // namespace
} // namespace tlv
