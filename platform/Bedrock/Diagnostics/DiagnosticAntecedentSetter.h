#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// Names what this thread is doing for the length of a scope, so that a debug warning can say what led to it.
class [[nodiscard]] DiagnosticAntecedentSetter : NonCopyable {
public:
    explicit DiagnosticAntecedentSetter(AString activity);
    ~DiagnosticAntecedentSetter();

    /// The open activities, outermost first.
    static Arr<AString> antecedents();

private:
    AString m_activity;
    const DiagnosticAntecedentSetter* m_outer;
};

} // namespace tlv
