// An editor as a source of parameters.

#include "Editor.h"
#include "TalvoDB/Parameters/IParameters.h"
#include "TalvoDB/Parameters/ParamDef.h"

namespace tlv {
namespace {

constexpr ParameterSourceType editorSourceType{"6f1d3c52-8a47-4b0e-9d35-27c1e8a4b690"};

/// May outlive its editor, and then has no parameters.
class ParameterSourceWithIdAdapter final : public IParameters {
public:
    // The key is taken now, while the editor surely exists, as it is made from the editor's
    // address.
    explicit ParameterSourceWithIdAdapter(Editor& editor)
        : m_editor(editor.weak_from_this()), m_key(editor.getParameterSourceKey())
    {
    }

    ParameterSourceKey getSourceKey() const override { return m_key; }

    Err listParameters(Arr<ElementId>* parameters) const override
    {
        // Once the editor has gone the call fails and leaves `parameters` as it was.
        return editor() ? editor()->listParametersImpl(parameters) : Err::Failure;
    }

    ParameterValue getParameterValue(ElementId parameter) const override
    {
        return editor() ? editor()->getParameterValueImpl(parameter) : ParameterValue();
    }

    Err setParameterValue(ElementId parameter, const ParameterValue& value) override
    {
        return editor() ? editor()->setParameterValueImpl(parameter, value) : Err::Failure;
    }

    bool isParameterModifiable(ElementId parameter) const override
    {
        return editor() && editor()->isParameterModifiableImpl(parameter);
    }

    bool isValidParameterValue(ElementId parameter, const ParameterValue& value, Owner<FailureMessage>*) const override
    {
        // Asks the parameter's definition, not the editor, so the answer does not depend on the
        // editor being alive. A parameter without a definition accepts no value, and the failure
        // message is not filled in.
        const ParamDef* definition = getParamDef(parameter);
        return definition && definition->accepts(value.storage());
    }

private:
    /// Holds no reference during the call, so that the editor can still tell when it has been killed.
    Editor* editor() const { return m_editor.lock().get(); }

    // Weak, so that a holder of this source does not keep the editor alive after its stack has let
    // go of it.
    std::weak_ptr<Editor> m_editor;
    ParameterSourceKey m_key;
};

} // namespace

ParameterValue Editor::getParameterValueImpl(ElementId) const
{
    // The same default value that the adapter gives once its editor has gone.
    return {};
}

Owner<IParameters> Editor::getParameterSource()
{
    return std::make_unique<ParameterSourceWithIdAdapter>(*this);
}

ParameterSourceKey Editor::getParameterSourceKey() const
{
    // All editors share the source type, so the address alone tells them apart. It identifies an
    // editor only during that editor's lifetime.
    return {editorSourceType, reinterpret_cast<std::intptr_t>(this)};
}

} // namespace tlv
