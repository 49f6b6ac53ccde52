#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "ShellMFC/Palette/PropertiesFramework.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Parameters/IParameters.h"

#include <optional>

namespace tlv {

class DocumentChangeOptions;

namespace DebugTabBindingFailures {
inline constexpr FailureDefinitionId OptionValueOutOfRange{"String_Talvo_OptionValueOutOfRange",
                                                           FailureSeverity::Warning};
}

/// Puts the parameters of one or more sources before the properties palette, as if they were one object's.
/// While it is exposed, others find it by its id through `ParametersExposureMgr`.
class ParametersProvider : public PropertiesFramework::IPropertiesProvider, public ReferenceableClass, NonCopyable {
public:
    /// Which parameters several sources show together.
    enum class ListParamOption { Intersection, Union };

    /// A provider whose changes go straight to its sources.
    static Owner<ParametersProvider> create(const AString& id, ADocument* document, ListParamOption option);
    /// A provider whose changes are transactions: each at once or, with `deferCommit`, in `commitParameterChanges`.
    static Owner<ParametersProvider> create(const AString& id, ADocument* document, ListParamOption option,
                                            DocumentChangeOptions options, bool deferCommit);
    /// Makes and exposes a read-only provider, which `parent` owns, and moves `sources` into it.
    /// Null, with the sources left in place, when the parent was not made by `create`.
    static ParametersProvider* createNested(ParametersProvider* parent, OwnerArr<IParameters>* sources);

    /// Destroys a provider that may be in the middle of a change, as when that very change replaces it.
    /// It is hidden at once, and lives until the change returns.
    static void retire(Owner<ParametersProvider> provider);

    /// Hides whichever provider is exposed under this id.
    ~ParametersProvider() override;

    const AString& getId() const { return m_id; }
    void expose();
    void hide();

    AString id() const override { return m_id; }
    std::size_t numberOfProperties() const override;
    std::shared_ptr<PropertiesFramework::IProperty> getPropertyAt(std::size_t index) const override;
    std::size_t numberOfGroups() const override;
    std::shared_ptr<PropertiesFramework::IGroup> getGroupAt(std::size_t index) const override;

    /// A source that is there already is ignored. One that is not owned must outlive the provider.
    virtual void addParameters(IParameters* source) = 0;
    virtual void addOwnedParameters(Owner<IParameters> source) = 0;
    virtual Err commitParameterChanges() = 0;
    virtual void getSourceElementIds(Arr<ElementId>* ids) const = 0;
    virtual bool hasSource(const ParameterSourceKey&) const { return false; }

    virtual Err listParameters(Arr<ElementId>&) const { return Err::Success; }
    virtual bool isParameterModifiable(ElementId) const { return false; }
    /// Nothing for a parameter that is not listed; the null value when the sources differ.
    virtual std::optional<ParameterValue> getParameterValue(ElementId) const { return std::nullopt; }
    /// Does not validate: ask `isValidParameterValue` first.
    virtual Err setParameterValue(ElementId, const ParameterValue&) { return Err::Success; }
    virtual bool isValidParameterValue(ElementId, const ParameterValue&, Owner<FailureMessage>*) const { return false; }
    virtual bool isParameterEnabled(ElementId) const { return true; }
    virtual const ParamDef* getParameterDefinition(ElementId) const { return nullptr; }
    virtual std::shared_ptr<PropertiesFramework::IPropertyDefinition> getPropertyDefinition(ElementId) const
    {
        return nullptr;
    }

protected:
    /// Held, as the first local, by an operation during which the provider may be retired.
    class [[nodiscard]] KeepAlive : NonCopyable {
    public:
        explicit KeepAlive(ParametersProvider& provider);
        ~KeepAlive();

    private:
        ParametersProvider& m_provider;
    };

    explicit ParametersProvider(AString id) : m_id(std::move(id)) {}

    /// Hides the provider for good: its destruction then leaves a successor with the same id alone.
    void withdraw();
    /// A parameter without a definition counts as visible.
    static bool visibleAndOKForMultiSource(ElementId parameter, bool multiSource);

private:
    AString m_id;
    int m_runningChanges = 0;
    bool m_withdrawn = false;
    Owner<ParametersProvider> m_retiredSelf;
};

} // namespace tlv
