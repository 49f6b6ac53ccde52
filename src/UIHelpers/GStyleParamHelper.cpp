/*
 * Registers the default helper for Element, and checks the editing helper before a style change
 * made during editing is passed on.
 */
#include "GStyleParamHelper.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {
namespace {

const HelperFactory<GStyleParamHelper, Element> defaultGStyleParamHelperFactory;

} // namespace

void GStyleParamHelper::setGStyleIdDuringEditing(ElementId style, ElemEdHelper* editing)
{
    PublicEntry().notNull(editing, "pHelper");
    setGStyleIdDuringEditing_(style, editing);
}

} // namespace tlv
