#include "BrowserMenu.h"

#include "Bedrock/Resources/CommandIds.h"

namespace tlv {

Arr<PopupMenuItem> buildBrowserMenu(const Arr<RowKey>&)
{
    return {{.command = Cmd::FindInBrowser}};
}

} // namespace tlv
