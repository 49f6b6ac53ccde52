/*
 * Provides a command handler that takes nearly all its answers from a Script, so a test states
 * only what differs from a visible, enabled command that succeeds. Scripted registers such a
 * handler, for one element class or, with void, for none, and command() turns an id into the
 * ACommand to run.
 */
#pragma once

#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TestModel/ModelFixture.h"

#include <functional>

namespace tlv {

using H = ACommandHandler;

/// What a `ScriptedHandler` declares and does.
struct Script {
    H::Ws will = H::W_Execute;
    H::Ns need = H::N_Nothing;
    H::Rs request = H::R_Nothing;
    std::function<Err(const ACommandContext&)> execute = [](const ACommandContext&) { return Err::Success; };
    // Empty by default, as is redirect, and calling an empty std::function throws. Set them
    // whenever will includes the flag that leads to the call.
    std::function<std::shared_ptr<Editor>(const ACommandContext&)> editor = {};
    std::function<Element*(const ACommandContext&)> redirect = {};
    // Can hold an error instead of an answer, for handlers that fail to decide.
    Expected<bool> enabled = true;
    bool visible = true;
    RejectedViewRules views = RejectedViewRules::allowAllViewTypes();
};

class ScriptedHandler final : public ACommandHandler {
public:
    explicit ScriptedHandler(Script script = {}) : m_script(std::move(script)) {}

    Ns need() const override { return m_script.need; }
    Ws will() const override { return m_script.will; }
    Rs request() const override { return m_script.request; }
    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override { return m_script.views; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return m_script.enabled; }
    bool isVisible(const ACommandContext&) const override { return m_script.visible; }
    // Has an effect only where will includes W_ReturnChecked.
    bool isChecked(const ACommandContext&) const override { return true; }
    AString getCaption(const ACommandContext&) const override { return "Caption"; }
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return m_script.editor(context);
    }
    Err execute(const ACommandContext& context) const override { return m_script.execute(context); }
    Element* redirect(const ACommandContext& context) const override { return m_script.redirect(context); }

private:
    Script m_script;
};

template <class ElementClass = void>
using Scripted = RegisteredHandler<ScriptedHandler, ElementClass>;

/// No handler of the library has this id.
inline constexpr CoreId testCommand{64001};

inline ACommand command(CoreId id = testCommand)
{
    return ACommand::fromResourceId(id);
}

} // namespace tlv
