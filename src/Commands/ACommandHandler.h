#pragma once

#include "ACommand.h"
#include "ACommandContext.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/Expected.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Views/RejectedViewRules.h"

#include <memory>

namespace tlv {

class ARuntimeClass;
class Editor;

/// Serves one command, for one element class or (a system handler) for none.
///
/// A handler declares what it needs of the context, what it will do and what it requests of the router, which sees to
/// the rest. The context it is given holds only what it needs. See `RegisteredHandler` for how to register one.
class ACommandHandler {
public:
    enum Ns : unsigned {
        N_Nothing = 0,
        N_Document = 0x10,
        N_DBView = 0x20,
        N_GView = 0x40,
        N_Element = 0x80,
        N_Pick = 0x100,
    };

    enum Ws : unsigned {
        W_Execute = 0x1000,
        W_ReturnEditor = 0x2000,
        W_ReturnChecked = 0x4000,
        W_ReturnCaption = 0x8000,
        W_Redirect = 0x10000,
        W_DoNothing = 0x20000, ///< Only reserves the command.
        W_ReturnViewEditor = 0x40000,
    };

    /// All but the transaction follow a successful `execute`.
    enum Rs : unsigned {
        R_Nothing = 0,
        R_UndoTransaction = 0x400000, ///< Named by the command.
        R_Regenerate = 0x800000,      ///< Regeneration is held back until then.
        R_UpdateAllViews = 0x1000000,
        R_UpdateTempElements = 0x4000000,
    };

    friend constexpr Ns operator|(Ns a, Ns b) { return Ns(unsigned(a) | unsigned(b)); }
    friend constexpr Ws operator|(Ws a, Ws b) { return Ws(unsigned(a) | unsigned(b)); }
    friend constexpr Rs operator|(Rs a, Rs b) { return Rs(unsigned(a) | unsigned(b)); }

    ACommandHandler(const ACommandHandler&) = delete;
    ACommandHandler& operator=(const ACommandHandler&) = delete;
    /// Takes the handler out of the registry.
    virtual ~ACommandHandler() = 0;

    virtual Ns need() const { return N_Nothing; }
    virtual Ws will() const = 0;
    virtual Rs request() const { return R_Nothing; }

    virtual RejectedViewRules getRejectedViewRules(const ACommandContext& context) const;
    /// The error `Err::ContextMismatch` lets the caller route the command elsewhere; any other disables it.
    virtual Expected<bool> isEnabled(const ACommandContext&) const { return true; }
    virtual bool isEnabledForAssemblyViews(const ACommandContext&) const { return false; }
    /// Whether the context menu shows the command.
    virtual bool isVisible(const ACommandContext&) const { return true; }

    // Each of these is called only when `will` says so, and warns unless it is overridden.
    virtual bool isChecked(const ACommandContext& context) const;
    virtual AString getCaption(const ACommandContext& context) const;
    virtual std::shared_ptr<Editor> getEditor(const ACommandContext& context) const;
    virtual Err execute(const ACommandContext& context) const;
    /// The element that gets the command instead; the context's own to handle it here.
    virtual Element* redirect(const ACommandContext& context) const;

    bool returnsEditor() const { return (will() & (W_ReturnEditor | W_ReturnViewEditor)) != 0; }

protected:
    ACommandHandler() = default;

    /// The id that this handler is registered for.
    CoreId commandId() const { return m_command.transactionId(); }

private:
    friend class ACommandRegistrar;
    friend class ACommandRegistry;

    const ARuntimeClass* getARuntimeClass() const { return m_elementClass; }
    void setARuntimeClass(const ARuntimeClass* elementClass) { m_elementClass = elementClass; }
    ACommand getACommand() const { return m_command; }
    void setACommand(ACommand command) { m_command = command; }

    const ARuntimeClass* m_elementClass = nullptr;
    ACommand m_command;
};

/// Reserves a command id that is served elsewhere.
class ACommandDummyHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_DoNothing; }
    Rs request() const override { return R_UndoTransaction; }
};

} // namespace tlv
