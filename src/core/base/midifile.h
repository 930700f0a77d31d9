#pragma once
// Standard MIDI Files as the music panel plays them: a structural check run
// before a file reaches the synthesizer, so that a damaged file is refused
// with a reason instead of playing silence.
#include <string>
#include <string_view>

namespace klb {

// Empty when `bytes` hold a well-formed Standard MIDI File (header, every
// track chunk within the file, every event complete); otherwise the reason,
// in Italian, fit for a message.
std::string difettoFileMidi(std::string_view bytes);

}  // namespace klb
