// The commands of a family's types and of loaded families: the type catalog of the family being edited, the family
// that the selection designates, and the export of a project to a database.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/FamilyCommandIds.h"
#include "FamilyToEdit.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Documents/DesktopFamilyUI.h"
#include "ShellMFC/Siblings/ExportDriver.h"
#include "StoreDB/Families/FamilyFileUtils.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Commands/DocCommandHandler.h"

namespace tlv {
namespace {

constexpr const char* catalogExtension = "txt";

/// The family of the family document being edited, when its types may be changed from here.
FamilyBase* unlockedOwnerFamily(ADocument* document)
{
    FamilyBase* family = getOwnerFamilyBase(document);
    return family && !family->isLocked() ? family : nullptr;
}

/// What the catalog commands share: a family document whose family is not locked.
class FamTypesHandler : public DocCommandHandler<Controller> {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    bool isEnabled(Controller& controller) const override
    {
        return unlockedOwnerFamily(controller.getADocument()) != nullptr;
    }
    using DocCommandHandler::isEnabled;
};

AString catalogFilter()
{
    return AString::loadString(ResourceId("IDS_EXPORT_FAMILY_TYPES_FILTERS", 4543));
}

} // namespace

/// Reads a type catalog into the family: its types are added, and those of the same names take its values.
class ImportFamTypesHandler final : public FamTypesHandler {
public:
    Err execute(Controller& controller) const override
    {
        ADocument& document = *controller.getADocument();
        FamilyBase* family = unlockedOwnerFamily(&document);
        if (!family) {
            dbgWarn("Bad call");
            return Err::Success;
        }
        const ModelPath& saved = document.getSavePath();
        const AString initial = saved.isFilePath()
                                    ? FamilyFileUtils::famFileName2TextCatalogName(saved.asFilePath()).asAString()
                                    : AString();
        AFileDialog dialog(AFileDialog::Mode::Open, catalogFilter(), catalogExtension, initial);
        dialog.setTitle(AString::loadString(ResourceId("IDS_IMPORT_FAMILY_TYPES_TITLE")));
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        AString reason;
        if (failed(FamilyFileUtils::readTypesFromTextCatalog(document, family->getId(), dialog.getPathName(), false,
                                                             true, nullptr, &reason))) {
            stdMessageBox(ResourceId("String_Talvo_FamilyTypesNotRead"), reason, MessageStyle::Warning);
            return Err::Failure;
        }
        return Err::Success;
    }
};

/// Writes the family's types, with the values of its named parameters, to a type catalog.
class ExportFamTypesHandler final : public FamTypesHandler {
public:
    Err execute(Controller& controller) const override
    {
        ADocument& document = *controller.getADocument();
        const FamilyBase* family = unlockedOwnerFamily(&document);
        if (!family) {
            dbgWarn("Bad call");
            return Err::Success;
        }
        if (family->getDefaultParams().getNumNamedParams() == 0) {
            stdMessageBox(ResourceId("String_Talvo_ZeroNamedParamInFamilyType", 9102));
            return Err::Success;
        }
        const AString familyName = defaultCatalogStem(document);
        const ModelPath& saved = document.getSavePath();
        const FilePath defaultFile = FilePath(familyName + "." + catalogExtension);
        const AString initial =
            saved.isFilePath() ? (saved.asFilePath().directory() / defaultFile).asAString() : defaultFile.asAString();
        AFileDialog dialog(AFileDialog::Mode::Save, catalogFilter(), catalogExtension, initial);
        dialog.setTitle(AString::loadString(ResourceId("IDS_EXPORT_FAMILY_TYPES_TITLE")));
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        AString reason;
        if (failed(FamilyFileUtils::writeTypesToTextCatalog(document, *family, dialog.getPathName(), familyName,
                                                            &reason))) {
            stdMessageBox(ResourceId("String_Talvo_FamilyTypesNotWritten"), reason, MessageStyle::Warning);
            return Err::Failure;
        }
        return Err::Success;
    }

private:
    /// The name of the document's file, or its title when it has none, without what follows its last dot.
    static AString defaultCatalogStem(const ADocument& document)
    {
        const ModelPath& saved = document.getSavePath();
        const AString name = saved.isFilePath() ? saved.asFilePath().fileName() : document.getTitleForDisplay();
        const std::size_t dot = name.view().rfind(u'.');
        return dot == std::u16string_view::npos ? name : name.left(static_cast<int>(dot));
    }
};

namespace {

/// The family that the selection designates, when it exists and may be edited.
const FamilyBase* editableFamily(const ADocument& document, ElementId family)
{
    const auto* found = kindCast<FamilyBase>(document.getElement(family));
    return found && !found->isLocked() ? found : nullptr;
}

} // namespace

/// Opens the loaded family of the selected instances in a family document of its own.
class EditLoadedFamilyHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        if (document.getPasteModeState() == PasteModeState::Editing)
            return false;
        const ElementId family = familyToEditFromSelection(&document);
        return family.isValid() && editableFamily(document, family);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        const ElementId family = familyToEditFromSelection(&document);
        if (!family.isValid())
            return Err::Failure;
        if (!editableFamily(document, family)) {
            dbgWarn("Bad family in EditLoadedFamilyHandler");
            return Err::Failure;
        }
        ProjectRef opened = DesktopFamilyUI::editLoadedFamily(document, family, false);
        opened.release();
        return Err::Success;
    }
};

/// Writes the project's elements and types to a database that the user chooses.
class ODBCExportHandler final : public DocCommandHandler<Controller> {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    bool isEnabled(Controller& controller) const override
    {
        const ADocument& document = *controller.getADocument();
        return ExportDriver::getInstance() && !document.getPasteModeGroupId().isValid() &&
               !getOwnerFamilyId(&document).isValid();
    }
    using DocCommandHandler::isEnabled;

    Err execute(Controller& controller) const override
    {
        ADocument& document = *controller.getADocument();
        if (ExportDriver* driver = ExportDriver::getInstance())
            driver->exportToDatabase(document.isModified(), document);
        return Err::Success;
    }
};

namespace {

// In the order in which the family commands register.
const RegisteredHandler<ImportFamTypesHandler> importFamilyTypes{FamilyCmd::ImportTypes};
const RegisteredHandler<ExportFamTypesHandler> exportFamilyTypes{FamilyCmd::ExportTypes};
const RegisteredHandler<EditLoadedFamilyHandler> editLoadedFamily{FamilyCmd::EditLoadedFamily};
const RegisteredHandler<EditLoadedFamilyHandler> editLoadedFamilyFromSelection{
    FamilyCmd::EditLoadedFamilyFromSelection};
const RegisteredHandler<ODBCExportHandler> exportToDatabase{FamilyCmd::ExportDatabase};

} // namespace
} // namespace tlv
