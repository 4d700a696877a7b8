// ClipDecoder: sound files decoded for OpenAlDevice, on the desktop at once: MP3 through
// libmpg123 and WAV through WavFile (engine/backend/mpg123). The device starts a decode
// and takes its samples when they are there, so a decoder may also work in the
// background. (The browser decodes its clips itself: WebSoundDevice.)
#pragma once

#include "engine/audio/WavFile.h"

#include <string>

namespace engine::backend::ClipDecoder {

enum class State { Pending, Done, Failed };

// Starts decoding a whole file's bytes (its path says its kind); returns the decode's
// ticket.
unsigned Start(const std::string& filePath, const std::string& bytes);
// Pending while the decode runs; Done fills `sound` (16-bit PCM) and forgets the ticket;
// Failed gives the reason and forgets it too.
State Take(unsigned ticket, PcmSound& sound, std::string& why);

} // namespace engine::backend::ClipDecoder
