// CompressedClip: compressed sound files (MP3) decoded by the platform's own decoder, so
// that no decoder of ours ships in the browser build: the browser's (Web Audio's
// decodeAudioData, in the background; engine/backend/web) or libmpg123 on the desktop
// (engine/backend/mpg123, at once). OpenAlDevice starts a decode and takes its samples
// when they are there.
#pragma once

#include "engine/audio/WavFile.h"

#include <string>

namespace engine::backend::CompressedClip {

enum class State { Pending, Done, Failed };

// Whether a file of this name is one of ours to decode (by its extension).
bool Handles(const std::string& filePath);
// Starts decoding a whole file's bytes; returns the decode's ticket.
int Start(const std::string& bytes);
// Pending while the decode runs; Done fills `sound` (16-bit PCM) and forgets the ticket;
// Failed gives the reason and forgets it too.
State Take(int ticket, PcmSound& sound, std::string& why);

} // namespace engine::backend::CompressedClip
