#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

#include <functional>

namespace tlv {

class ADocument;
class FailureResolution;

enum class FailureSeverity { None = 0, Warning = 1, Error = 2 };

/// A kind of failure: a constant, declared beside the code that posts it. Its text resource identifies it.
///
///     inline constexpr FailureDefinitionId CannotUnlinkFile{"Failure_CannotUnlinkFile", FailureSeverity::Error};
struct FailureDefinitionId {
    const char* textResource = "";
    FailureSeverity severity = FailureSeverity::Error;

    bool operator==(const FailureDefinitionId& other) const { return (*this <=> other) == 0; }
    std::strong_ordering operator<=>(const FailureDefinitionId& other) const
    {
        return std::string_view(textResource) <=> other.textResource;
    }
};

/// Something that went wrong, or that the user should know, about a change of the model.
class FailureMessage {
public:
    explicit FailureMessage(FailureDefinitionId definition) : m_definition(definition), m_severity(definition.severity)
    {
    }

    FailureDefinitionId getFailureDefinitionId() const { return m_definition; }

    FailureSeverity getSeverity() const { return m_severity; }
    void setSeverity(FailureSeverity severity) { m_severity = severity; }
    bool isError() const { return m_severity == FailureSeverity::Error; }

    /// The message string when one was set, else the definition's text.
    AString getDescriptionText() const;
    void setMessageString(AString text) { m_text = std::move(text); }

    const Set<ElementId>& getFailingElements() const { return m_failing; }
    void setFailingElements(Set<ElementId> ids) { m_failing = std::move(ids); }
    void setFailingElement(ElementId id) { m_failing = {id}; }

    /// Elements that did not fail but help to understand the failure.
    const Set<ElementId>& getRefsToShow() const { return m_shown; }
    void setRefsToShow(Set<ElementId> ids) { m_shown = std::move(ids); }
    void setRefToShow(ElementId id) { m_shown = {id}; }

    const std::shared_ptr<FailureResolution>& getDefaultResolution() const { return m_resolution; }
    void setDefaultResolution(std::shared_ptr<FailureResolution> resolution) { m_resolution = std::move(resolution); }

private:
    FailureDefinitionId m_definition;
    FailureSeverity m_severity;
    AString m_text;
    Set<ElementId> m_failing;
    Set<ElementId> m_shown;
    std::shared_ptr<FailureResolution> m_resolution;
};

/// Shows failures to the user, with the document in failure mode. When `mayProceed` is true a transaction that is
/// still open waits for the answer: true commits it and false rolls it back. Otherwise the answer is ignored.
using FailurePresenter = std::function<bool(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed)>;

/// Answers the presenter that was installed before. Without one, warnings are accepted unseen.
FailurePresenter setFailurePresenter(FailurePresenter presenter);

/// While one lives, the failures that would be shown are kept by their documents instead, until
/// `ADocumentFailure::postDeferredErrorsAndWarnings`. Warnings let the change go on; errors still roll it back.
class [[nodiscard]] DeferErrorAndWarningPosting {
public:
    DeferErrorAndWarningPosting();
    ~DeferErrorAndWarningPosting();
    DeferErrorAndWarningPosting(const DeferErrorAndWarningPosting&) = delete;
    DeferErrorAndWarningPosting& operator=(const DeferErrorAndWarningPosting&) = delete;

    static bool isActive();
};

/// The failures that a document holds back: `ADocument::getDocFailure`.
class ADocumentFailure {
public:
    explicit ADocumentFailure(ADocument& document) : m_document(document) {}

    const Arr<FailureMessage>& getDeferred() const { return m_deferred; }
    /// Shows them, and forgets them.
    void postDeferredErrorsAndWarnings();

private:
    friend bool presentFailures(ADocument&, const Arr<FailureMessage>&, bool);

    ADocument& m_document;
    Arr<FailureMessage> m_deferred;
};

/// Hands the failures, if there are any, to the presenter. Answers whether the change may go on.
bool presentFailures(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed);

namespace RegenerationFailures {
inline constexpr FailureDefinitionId CannotRegenerate{"Failure_CannotRegenerate", FailureSeverity::Error};
}

} // namespace tlv
