#pragma once

#include "ParametersProvider.h"
#include "TalvoDB/Document/ProjectRef.h"

namespace tlv {

/// The provider over any number of sources: it merges their lists and values, and passes a change on to each.
/// The list is kept until a source is added; values are always read anew. Every operation is linear in the sources.
class ParametersProviderImpl : public ParametersProvider {
public:
    ParametersProviderImpl(AString id, ADocument* document, ListParamOption option);
    ~ParametersProviderImpl() override;

    /// Takes the sources into a new, exposed, read-only child.
    ParametersProvider& addNested(OwnerArr<IParameters>& sources);

    std::size_t numberOfProperties() const override;
    std::shared_ptr<PropertiesFramework::IProperty> getPropertyAt(std::size_t index) const override;
    std::size_t numberOfGroups() const override { return m_listing.groups.size(); }
    std::shared_ptr<PropertiesFramework::IGroup> getGroupAt(std::size_t index) const override;

    void addParameters(IParameters* source) override;
    void addOwnedParameters(Owner<IParameters> source) override;
    Err commitParameterChanges() override { return Err::Success; }
    void getSourceElementIds(Arr<ElementId>* ids) const override;
    bool hasSource(const ParameterSourceKey& key) const override { return m_sourceKeys.contains(key); }

    Err listParameters(Arr<ElementId>& parameters) const override;
    bool isParameterModifiable(ElementId parameter) const override;
    std::optional<ParameterValue> getParameterValue(ElementId parameter) const override;
    Err setParameterValue(ElementId parameter, const ParameterValue& value) override;
    bool isValidParameterValue(ElementId parameter, const ParameterValue& value,
                               Owner<FailureMessage>* failure) const override;
    bool isParameterEnabled(ElementId parameter) const override;
    const ParamDef* getParameterDefinition(ElementId parameter) const override { return getParamDef(parameter); }
    std::shared_ptr<PropertiesFramework::IPropertyDefinition> getPropertyDefinition(ElementId parameter) const override;

protected:
    /// Null once the document has closed.
    ADocument* document() const { return m_document.get(); }
    bool isListed(ElementId parameter) const;

private:
    /// The listed parameters and their adapters.
    struct Listing {
        Arr<ElementId> parameters;
        Arr<std::shared_ptr<PropertiesFramework::IProperty>> properties;
        Arr<std::shared_ptr<PropertiesFramework::IGroup>> groups;
        Map<ElementId, std::shared_ptr<PropertiesFramework::IPropertyDefinition>> definitions;
        bool stale = true;
    };

    bool admit(const IParameters* source);
    Err combineLists(Arr<ElementId>& parameters) const;
    void rebuildListing(const Arr<ElementId>& parameters) const;
    ParameterValue mergedValue(const ParamDef& definition) const;
    void onParameterChanged(const ParameterChangedEvent& event) const;

    /// Visits the borrowed sources and then the owned ones, until `visit` answers false. Answers whether it never did.
    template <class Visit>
    bool allSources(Visit visit) const;
    /// The same for those that have the parameter.
    template <class Visit>
    bool allSourcesOf(ElementId parameter, Visit visit) const;

    ProjectRef m_document;
    ListParamOption m_option;
    Arr<IParameters*> m_borrowedSources;
    OwnerArr<IParameters> m_ownedSources;
    HashSet<ParameterSourceKey> m_sourceKeys;
    OwnerArr<ParametersProvider> m_nested;
    mutable Listing m_listing;
    Connection m_parameterChanges;
};

/// A provider that takes every change and passes none on.
class ParametersProviderReadOnly final : public ParametersProviderImpl {
public:
    using ParametersProviderImpl::ParametersProviderImpl;

    Err setParameterValue(ElementId, const ParameterValue&) override { return Err::Success; }
};

} // namespace tlv
