#pragma once

namespace tlv {

/// Starts the toolkit on its offscreen platform, unless it runs already. It ends after the last test.
void startQtApplication();

} // namespace tlv
