/*
 * Binds the command for element warnings to ElementZevovWarningHandler, with Element as the type
 * argument, through a static registration object.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Handlers/Element/ElementZevovWarningHandler.h"

namespace tlv {
namespace {

const RegisteredHandler<ElementZevovWarningHandler, Element> showElementWarnings{Cmd::ShowElementWarnings};

} // namespace
} // namespace tlv
