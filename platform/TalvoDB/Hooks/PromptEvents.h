#pragma once

#include "Bedrock/Events/EventArgs.h"

namespace tlv {

/// A linked model has changed on disk.
class ReportLinkOutOfDate : public EventArgs {
    TLV_EVENT_CLASS(ReportLinkOutOfDate, EventArgs);
};

/// The latest changes must be reloaded from the central model.
class ReportLatestStep : public EventArgs {
    TLV_EVENT_CLASS(ReportLatestStep, EventArgs);
};

/// Asks whether an unfinished edit may be given up so that the model can be saved.
class ConfirmCantSaveInEditMode : public EventArgs {
    TLV_EVENT_CLASS(ConfirmCantSaveInEditMode, EventArgs);

public:
    bool confirmed = false;
};

/// Asks whether to open a file whose format version is not the program's own.
class ConfirmADocVersion : public EventArgs {
    TLV_EVENT_CLASS(ConfirmADocVersion, EventArgs);

public:
    ConfirmADocVersion(int fileVersion, int ownVersion) : fileVersion(fileVersion), ownVersion(ownVersion) {}

    const int fileVersion;
    const int ownVersion;
    bool proceed = true;
};

} // namespace tlv
