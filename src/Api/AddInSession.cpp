/*
 * Passes an add-in's requests on to the program's shared registries under the add-in's identity,
 * and wraps open windows in new `UIView` objects on demand. Commands are taken back by the
 * add-in's id, but servers need the list in `m_servers`. `withdraw` undoes both, and the
 * destructor calls it as well.
 */
#include "AddInSession.h"

#include "Bedrock/Api/PublicEntry.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/AddIns/GraphicsServers.h"
#include "UIView.h"

namespace tlv {

AddInSession::~AddInSession()
{
    withdraw();
}

CoreId AddInSession::registerCommand(const AString& name, const AString& caption)
{
    return AddInCommands::instance().add(m_identity, name, caption);
}

void AddInSession::registerGraphicsServer(const GUIDvalue& serverId, const AString& name)
{
    if (!serverId.isValid())
        throw ArgumentException(FunctionId(), "serverId", "serverId is not a valid id.");
    if (name.trimmed().empty())
        throw ArgumentException(FunctionId(), "name", "name is an empty string or contains only whitespace.");
    GraphicsServerRegistry::registerServer(serverId, name.trimmed());
    // Listed only after the registration has returned, so a server whose registration threw is not
    // unregistered later.
    m_servers.push_back(serverId);
}

ADocument* AddInSession::getActiveDocument() const
{
    return ManageEditing::instance().getActiveDocument();
}

Owner<UIView> AddInSession::getActiveUIView() const
{
    CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
    return window ? std::make_unique<UIView>(window) : nullptr;
}

OwnerArr<UIView> AddInSession::getUIViews(const ADocument* document) const
{
    OwnerArr<UIView> views;
    if (!document)
        return views;
    for (CanvasInterface* window : ManageViewWindows::instance().windows(document))
        views.push_back(std::make_unique<UIView>(window));
    return views;
}

void AddInSession::withdraw()
{
    AddInCommands::instance().removeAll(m_identity.id);
    for (const GUIDvalue& server : m_servers)
        GraphicsServerRegistry::unregisterServer(server);
    // Emptied so that a second call, such as the destructor's after an explicit `withdraw`, does
    // not unregister the same servers again.
    m_servers.clear();
}

} // namespace tlv
