/*
 * Keeps a properties palette in step with the selection, and reads and flips on/off parameters of
 * parameter providers. The palette part is an observer object that is created here, handed to the
 * caller and given back for destruction. The toggle part looks its provider up by id on each call
 * and keeps nothing. Reading and flipping share toggleValueOf, so they agree on which parameters
 * count as toggles.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "TalvoUI/BindingFramework/ParametersExposureMgr.h"
#include "TalvoUI/BindingFramework/ParametersProvider.h"
#include "TalvoUI/ModScope/SelectionChangedEventArgs.h"

namespace tlv {
namespace {

class PropertiesPaletteSelectionChangedObserver final : public IPaletteObserver,
                                                        SelfRegisteringEventObserver<const SelectionChangedEventArgs> {
public:
    explicit PropertiesPaletteSelectionChangedObserver(PropertiesPaletteView* view) : m_view(view) {}

private:
    // The properties are handed to the view before the palette is updated, so that the update
    // works with the new selection.
    void handleEvent(const SelectionChangedEventArgs& event) override
    {
        if (!m_view) {
            dbgWarn("PropertiesPaletteSelectionChangedObserver has no view attached");
            return;
        }
        m_view->displayElementProperties(event.getDocument(), event.getSelectedElementIds());
        m_view->updatePropertiesPalette();
    }

    // Not owned. The view has to outlive the observer, because a view that is destroyed earlier
    // does not turn this pointer into null.
    PropertiesPaletteView* m_view;
};

// Empty when there is no value or it is not an integer. The state query turns that into "off",
// while the toggle refuses to write.
std::optional<bool> toggleValueOf(const ParametersProvider& provider, ElementId parameter)
{
    const std::optional<ParameterValue> value = provider.getParameterValue(parameter);
    return value && value->isInteger() ? std::optional(value->storage().as<bool>()) : std::nullopt;
}

} // namespace

Owner<IPaletteObserver> DLLAccess_TalvoUIImpl::createPropertiesPaletteObserver(PropertiesPaletteView* view)
{
    return std::make_unique<PropertiesPaletteSelectionChangedObserver>(view);
}

void DLLAccess_TalvoUIImpl::destroyPropertiesPaletteObserver(Owner<IPaletteObserver> observer)
{
    // Destroys the observer here and now, instead of leaving it to the end of the parameter's
    // lifetime, which may be later in the caller.
    observer.reset();
}

ProviderToggleState DLLAccess_TalvoUIImpl::getParametersProviderToggleState(const AString& providerId,
                                                                            ElementId parameter)
{
    const ParametersProvider* provider = ParametersExposureMgr::getProvider(providerId);
    if (!provider)
        return {};
    // An "off" here can also mean that the parameter has no integer value, so it does not promise
    // that a toggle will work.
    return {.available = true,
            .enabled = provider->isParameterEnabled(parameter),
            .on = toggleValueOf(*provider, parameter).value_or(false)};
}

void DLLAccess_TalvoUIImpl::parametersProviderOnToggle(const AString& providerId, ElementId parameter)
{
    // Uses another lookup than the state query, one that is also given the parameter. The tests
    // below run in order, and the first that fails decides the warning. When all pass, the
    // opposite of the value just read is written: true becomes false.
    ParametersProvider* provider = ParametersExposureMgr::UISeekingParameters(providerId, parameter);
    if (!provider)
        dbgWarn("Please do not call parametersProviderOnToggle() when parameters provider is not available");
    else if (!provider->isParameterEnabled(parameter))
        dbgWarn("Please do not call parametersProviderOnToggle() when parameter is not enabled");
    else if (const std::optional<bool> on = toggleValueOf(*provider, parameter))
        provider->setParameterValue(parameter, ParamStorage::of(!*on));
    else
        dbgWarn("Please do not call parametersProviderOnToggle() when parameter does not exist");
}

} // namespace tlv
