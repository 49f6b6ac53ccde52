#pragma once

namespace tlv {

/// The state of the user's sign-in. The program has no sign-in service of its own; whoever brings one reports here.
class ManageSSO {
public:
    bool isSignedIn() const { return m_signedIn; }
    void setSignedIn(bool signedIn) { m_signedIn = signedIn; }
    void logout() { m_signedIn = false; }

    /// Whether a model is just being shared for the first time.
    bool getCollaborateInitiationFlag() const { return m_initiatingCollaboration; }
    void setCollaborateInitiationFlag(bool on) { m_initiatingCollaboration = on; }

private:
    bool m_signedIn = false;
    bool m_initiatingCollaboration = false;
};

ManageSSO& manageSSO();

namespace QbWebServicesBase {

enum class Environment { Commercial = 0, FedRamp = 1 };

/// The profile's setting Deployment/WebServicesEnvironment.
Environment environment();

} // namespace QbWebServicesBase
} // namespace tlv
