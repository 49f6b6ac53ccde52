#pragma once

#include "Bedrock/Api/FunctionId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// Root of the exceptions that add-ins see: `throw InvalidOperationException(FunctionId(), "...");`
class ApplicationException {
public:
    ApplicationException(const FunctionId& thrower, AString message);
    virtual ~ApplicationException();

    const FunctionId& getFunctionId() const { return m_thrower; }
    virtual AString getMessage() const { return m_message; }

private:
    FunctionId m_thrower;
    AString m_message;
};

class ArgumentException : public ApplicationException {
public:
    ArgumentException(const FunctionId& thrower, AString parameterName, AString message);

    const AString& getParameterName() const { return m_parameterName; }

private:
    AString m_parameterName;
};

/// Arguments that are each acceptable, but not together. The parameter name lists them, separated by commas.
class ArgumentsInconsistentException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException(const FunctionId& thrower, const AString& parameterName);
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class InvalidOperationException : public ApplicationException {
public:
    using ApplicationException::ApplicationException;

    /// True for a subclass that means something to an add-in from whatever depth it is thrown.
    virtual bool passesThroughFilter() const { return false; }
};

/// A fault of the program, not of its caller.
class InternalException : public ApplicationException {
public:
    explicit InternalException(const FunctionId& thrower);
    InternalException(const FunctionId& thrower, AString message);
};

} // namespace tlv
