#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

class ADocument;

/// Says who asks for a regeneration, for the warning when it does not settle.
struct RegenerateOptions {
    RegenerateOptions() = default;
    explicit RegenerateOptions(const char* caller) : caller(caller) {}

    const char* caller = "";
};

/// The elements of a document that changed since it was last regenerated.
class RegenStepRepository : public ReferenceableClass {
public:
    void add(ElementId id);
    void remove(ElementId id) { m_pending.erase(id); }
    void clear() { m_pending.clear(); }
    bool isEmpty() const { return m_pending.empty(); }
    bool isRestricted() const { return m_restrictions > 0; }

    /// Regenerates the pending elements and what they reach, restricted or not. What fails stays pending.
    Err run(ADocument& document, const RegenerateOptions& options);

private:
    friend class RestrictRegenerationContext;

    Set<ElementId> m_pending;
    HashSet<ElementId> m_stillToRun;
    int m_restrictions = 0;
    bool m_running = false;
};

/// While it is active, `ADocument::regenerate` is held back, so that a framework can regenerate once at the end.
class RestrictRegenerationContext {
public:
    /// Does nothing for a null repository.
    RestrictRegenerationContext(RegenStepRepository* repository, const char* reason, bool active = true);
    ~RestrictRegenerationContext();
    RestrictRegenerationContext(const RestrictRegenerationContext&) = delete;
    RestrictRegenerationContext& operator=(const RestrictRegenerationContext&) = delete;

    void setActive(bool active);
    const char* reason() const { return m_reason; }

private:
    ProxyLink<RegenStepRepository> m_repository;
    const char* m_reason;
    bool m_active = false;
};

} // namespace tlv
