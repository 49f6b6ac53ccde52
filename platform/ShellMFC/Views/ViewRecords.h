#pragma once

#include "Bedrock/Journal/JournalEntry.h"

namespace tlv {

class DBView;
struct Camera;

// The journal's lines about view windows. The actions that replay them live beside these.
JournalEntry activateViewRecord(const DBView& view);
JournalEntry viewSizeRecord(const DBView& view, int width, int height);
JournalEntry cameraRecord(const DBView& view, const Camera& camera);

} // namespace tlv
