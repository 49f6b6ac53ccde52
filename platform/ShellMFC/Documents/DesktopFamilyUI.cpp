#include "DesktopFamilyUI.h"

#include "Bedrock/Journal/FYI.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"

namespace tlv {

Err DesktopFamilyUI::saveLoadedFamily(ADocument& document, ElementId familyId, const FilePath& target)
{
    const FamilyBase* family = document.getElement<FamilyBase>(familyId);
    if (!family) {
        FYI::fyiComment(AString::format("%s has no family %d to save", document.getTitleForDisplay(),
                                        static_cast<int>(familyId.value())));
        return Err::BadInput;
    }
    TalvoApplication& application = TalvoApplication::get();
    ADocument& familyDocument = application.createDocument(DocumentKind::Family, [&](ADocument& made) {
        made.setUntitledName(family->getName());
        made.setDisplayUnitSystem(document.getDisplayUnitSystem());
        for (ElementId id : family->getSymbolIds())
            made.addElement(document.getElement(id)->clone());
        ManageDocTemplates::ensureView(made);
    });
    const Stored<void> saved = saveModel(familyDocument, target);
    application.closeDocument(familyDocument);
    if (saved)
        return Err::Success;
    FYI::fyiComment(saved.error().message);
    return Err::Failure;
}

} // namespace tlv
