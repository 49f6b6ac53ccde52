#pragma once

#include "AddInCommands.h"
#include "AddInInterface.h"

namespace tlv {

/// What one loaded add-in has registered, from its start-up to its shut-down, which takes it all back.
class AddInSession final : public AddInContext {
public:
    explicit AddInSession(AddInIdentity identity) : m_identity(std::move(identity)) {}
    ~AddInSession();
    AddInSession(const AddInSession&) = delete;
    AddInSession& operator=(const AddInSession&) = delete;

    GUIDvalue getAddInId() const override { return m_identity.id; }
    AString getAddInName() const override { return m_identity.name; }
    CoreId registerCommand(const AString& name, const AString& caption) override;
    void registerGraphicsServer(const GUIDvalue& serverId, const AString& name) override;
    ADocument* getActiveDocument() const override;
    Owner<UIView> getActiveUIView() const override;
    OwnerArr<UIView> getUIViews(const ADocument* document) const override;

    /// Takes back the commands and servers of the add-in.
    void withdraw();

private:
    AddInIdentity m_identity;
    Arr<GUIDvalue> m_servers;
};

} // namespace tlv
