#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"

#include <optional>
#include <string_view>

namespace tlv::DebugModes {

enum class Category : int { General = 0, Tracing = 1, Testing = 2, Behaviour = 3 };

/// A developer's switch, known by name while it lives. It starts as the profile's section "DebugModes" says,
/// else off, and the Debug menu changes it for the rest of the run.
class DebugMode : NonCopyable {
public:
    DebugMode(const char* name, Category category, const char* description);
    ~DebugMode();

    const char* name() const { return m_name; }
    Category category() const { return m_category; }
    const char* description() const { return m_description; }

    bool isSet() const;
    void set(bool on) { m_on = on; }

private:
    const char* m_name;
    Category m_category;
    const char* m_description;
    mutable std::optional<bool> m_on;
};

/// Sets a switch for the length of a scope.
class [[nodiscard]] ScopedDebugMode : NonCopyable {
public:
    explicit ScopedDebugMode(DebugMode& mode, bool on = true) : m_mode(mode), m_wasOn(mode.isSet()) { mode.set(on); }
    ~ScopedDebugMode() { m_mode.set(m_wasOn); }

private:
    DebugMode& m_mode;
    bool m_wasOn;
};

DebugMode* find(std::string_view name);

/// Every switch, by name.
Arr<DebugMode*> all();

} // namespace tlv::DebugModes
