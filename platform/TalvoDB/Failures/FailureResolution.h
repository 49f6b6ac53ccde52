#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/AObject.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;

/// A change that makes a failure go away, offered to the user with it.
class FailureResolution : public AObject {
    TLV_RUNTIME_CLASS(FailureResolution, AObject);

public:
    /// What the button says.
    virtual AString getCaption() const = 0;
    /// Runs within the transaction in which the failure was posted.
    virtual Err resolve(ADocument& document) = 0;
    /// A resolution that leaves the document as it is, such as asking someone for something, is offered also with
    /// an error that stops the change.
    virtual bool leavesDocumentAlone() const { return false; }
};

} // namespace tlv
