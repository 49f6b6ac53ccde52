#pragma once

namespace tlv {

/// What the command line says about how the application runs.
class ManageCommandLine {
public:
    static ManageCommandLine& instance();

    /// Whether the application runs without showing a window. A hidden run never waits for a person.
    bool runningHidden() const { return m_hidden; }
    void setRunningHidden(bool hidden) { m_hidden = hidden; }

private:
    bool m_hidden = false;
};

} // namespace tlv
