#pragma once

#include "Bedrock/Journal/JournalEntry.h"

namespace tlv {

class DBView;
struct Camera;

// The journal's lines about view windows. The actions that replay them live beside these.
JournalEntry activateViewRecord(const DBView& view);
JournalEntry viewSizeRecord(const DBView& view, int width, int height);
/// Gives a replay a camera that it cannot arrive at by itself.
JournalEntry cameraRecord(const DBView& view, const Camera& camera);
/// Fails a replay whose input has led to another camera.
JournalEntry cameraCheckRecord(const DBView& view, const Camera& camera);

} // namespace tlv
