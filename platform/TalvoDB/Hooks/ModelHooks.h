#pragma once

#include "Bedrock/Api/FunctionId.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Hooks/UIIFun.h"
#include "Bedrock/Text/NamedArguments.h"

#include <exception>
#include <functional>

class QWidget;

namespace tlv {

class ADocument;
class DBView;
class ElementType;
class ModelPath;
class StdMessage;
struct AddInSchema;
struct ExServerInfo;
struct ExServiceInfo;
struct ExternalService;
struct LinkLoadResult;
enum class ModelServerStates : int;

enum class ReplaceSpareSpaceChoice { ReplaceSpare = 0, ReplaceSpace = 1, Cancel = 2 };
enum class SaveModifiedLinkChoice { Cancel = 0, Save = 1, DoNotSave = 2, StopSharing = 3 };
enum class SaveModifiedLinksOptions { DoNotSave = 0, Save = 1, StopSharing = 2 };
enum class DisparityResponse { Cancel = 0, UseInstalledServers = 1 };

/// Whether a character may be typed; an empty filter lets all pass.
using CharFilter = std::function<bool(char16_t)>;
using CertificateViewer = std::function<void(const AString& path, QWidget* parent)>;

// How the model and the store reach the user: `if (UIHook::confirmCantOpenFile(path)) ...`.
// A hook that answers an int answers a `ButtonId`.
#include "ModelHooks.def"

} // namespace tlv
