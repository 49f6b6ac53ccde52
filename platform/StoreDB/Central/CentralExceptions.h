#pragma once

#include "Bedrock/Api/Exceptions.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"

namespace tlv {

/// A central model's store said no. The state tells the user what to do about it.
class ModelServerException : public ApplicationException {
public:
    ModelServerException(const FunctionId& thrower, AString message, ModelServerStates state)
        : ApplicationException(thrower, std::move(message)), m_state(state)
    {
    }

    ModelServerStates getState() const { return m_state; }

private:
    ModelServerStates m_state;
};

/// The central model refused what was asked of it, or is not what it should be.
class CentralModelException : public ModelServerException {
public:
    using ModelServerException::ModelServerException;
};

/// A write was based on a version that is no longer the latest.
class CentralModelHasNewVersionException : public CentralModelException {
public:
    CentralModelHasNewVersionException(const FunctionId& thrower, AString message)
        : CentralModelException(thrower, std::move(message), ModelServerStates::OperationFailed)
    {
    }
};

/// A write or a read was based on an episode that the central model does not have at that version.
class CentralModelIncompatibleRollbackException : public CentralModelException {
public:
    CentralModelIncompatibleRollbackException(const FunctionId& thrower, AString message)
        : CentralModelException(thrower, std::move(message), ModelServerStates::IncompatibleModel)
    {
    }
};

/// The central model is damaged: only a repair replaces it.
class CentralModelCorruptException : public CentralModelException {
public:
    CentralModelCorruptException(const FunctionId& thrower, AString message)
        : CentralModelException(thrower, std::move(message), ModelServerStates::IncompatibleModel)
    {
    }
};

/// The database behind the central model failed in its own way.
class TalvoServerNativeException : public ModelServerException {
public:
    using ModelServerException::ModelServerException;
};

/// What the database refused in its own terms, such as a user who may only read or a full disk, is the database's
/// own failure; the rest concerns the central model.
[[noreturn]] inline void throwDatabaseFailure(const FunctionId& thrower, AString message, ModelServerStates state)
{
    if (state == ModelServerStates::ReadOnly || state == ModelServerStates::DiskFull)
        throw TalvoServerNativeException(thrower, std::move(message), state);
    throw CentralModelException(thrower, std::move(message), state);
}

/// The server could not be reached.
class HttpRequestFailedException : public ModelServerException {
public:
    HttpRequestFailedException(const FunctionId& thrower, AString message)
        : ModelServerException(thrower, std::move(message), ModelServerStates::RequestFailed)
    {
    }
};

} // namespace tlv
