#pragma once

#include "Bedrock/Api/Exceptions.h"

namespace tlv {

// What an add-in is thrown where the user would be told that a file or a server cannot be used.

class FileAccessException : public ApplicationException {
public:
    using ApplicationException::ApplicationException;
};

class FileNotFoundException : public ApplicationException {
public:
    using ApplicationException::ApplicationException;
};

class TalvoServerUnauthenticatedUserNativeException : public ApplicationException {
public:
    using ApplicationException::ApplicationException;
};

class TalvoServerUnauthorizedNativeException : public ApplicationException {
public:
    using ApplicationException::ApplicationException;
};

} // namespace tlv
