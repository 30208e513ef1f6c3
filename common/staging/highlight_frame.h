#pragma once
// The gold frame that marks a toy's chosen item button, one picture for
// the toys that pick an item from a row of buttons.

namespace tb {

// The registry picture of the frame, defined on first use.
const char* highlightFramePicture();

}  // namespace tb
