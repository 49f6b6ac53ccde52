/*
 * Answers whether a cutting environment can be pasted aligned and carries out such pastes, through
 * a UI helper that is created anew for each call. Each method gets its helper from cuttingHelperOf
 * and then hands its remaining arguments on. Without a helper it returns the refusing value of its
 * type: false, a null editor or Err::Failure. No helper is kept between calls, so the methods
 * share no state here.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoUI/UIHelpers/CuttingEnvironmentUI.h"

namespace tlv {
namespace {

// A template, so that the two queries can pass a const environment and the two pasting methods a
// mutable one. The missing helper is logged here, so callers must still test the result but need
// not warn again.
template <class Environment>
auto cuttingHelperOf(Environment* environment)
{
    auto helper = CuttingEnvironmentUI::createHelper(environment);
    if (!helper)
        dbgWarn("Creating CuttingEnvironmentUI fails!");
    return helper;
}

} // namespace

bool DLLAccess_TalvoUIImpl::cuttingEnvironmentCanPasteAligned(const CuttingEnvironment* environment,
                                                              PasteAlignedMode mode)
{
    const auto helper = cuttingHelperOf(environment);
    return helper && helper->canPasteAligned(mode);
}

bool DLLAccess_TalvoUIImpl::cuttingEnvironmentCanPasteAlignedToView(const CuttingEnvironment* environment,
                                                                    const ADocument* document, const DBView* view,
                                                                    PasteAlignedMode mode)
{
    const auto helper = cuttingHelperOf(environment);
    return helper && helper->canPasteAlignedToView(document, view, mode);
}

std::shared_ptr<Editor> DLLAccess_TalvoUIImpl::cuttingEnvironmentCreatePasteEditor(CuttingEnvironment* environment,
                                                                                   ADocument* document,
                                                                                   PasteEditorCreationOptions options)
{
    const auto helper = cuttingHelperOf(environment);
    // The options are this call's own copy, and they are moved from just when there is a helper to
    // take them.
    return helper ? helper->createPasteEditor(document, std::move(options)) : nullptr;
}

Err DLLAccess_TalvoUIImpl::cuttingEnvironmentPasteAligned(CuttingEnvironment* environment, ADocument* document,
                                                          Transaction* transaction, PasteAlignedMode mode,
                                                          ElementId level, WeakPointer<DBView> view, const GView* gView,
                                                          ClipboardType clipboard, bool finish,
                                                          const PreservationFlags& preserve)
{
    const auto helper = cuttingHelperOf(environment);
    return helper ? helper->pasteAligned(document, transaction, mode, level, view, gView, clipboard, finish, preserve)
                  : Err::Failure;
}

} // namespace tlv
