#pragma once

#include "DocumentChangeOptions.h"
#include "ParametersProviderImpl.h"

namespace tlv {

/// The provider that the palette may change directly: values that are set wait, and are then written in one undoable
/// transaction. After each change of its document it announces the values it has handed out that no longer hold.
class ParametersProviderWithTransaction final : public ParametersProviderImpl {
public:
    ParametersProviderWithTransaction(AString id, ADocument* document, ListParamOption option,
                                      DocumentChangeOptions options, bool deferCommit);

    /// Whatever the result, no change waits afterwards.
    Err commitParameterChanges() override;
    std::optional<ParameterValue> getParameterValue(ElementId parameter) const override;
    /// Fails while any transactional provider is being set.
    Err setParameterValue(ElementId parameter, const ParameterValue& value) override;
    bool isParameterEnabled(ElementId parameter) const override;

private:
    using Values = Map<ElementId, ParameterValue>;

    bool isDocumentWritable() const;
    Err writeInOwnTransaction(const Values& changes);
    Err writeInSubTransaction(const Values& changes);
    Err write(const Values& changes);
    void onDocumentChanged();
    bool stillHolds(ElementId parameter, const ParameterValue& shown) const;

    DocumentChangeOptions m_options;
    bool m_deferCommit;
    Values m_pending;
    mutable Values m_shown;
    Connection m_documentChanges;
};

} // namespace tlv
