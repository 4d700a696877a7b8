// WebSoundPage: the calls into the page's half of the browser's sound
// (WebAudioLibrary.js). The page keeps the audio context, the decoded clips under integer
// handles and, for each voice, the buffer source it plays; WebSoundDevice decides which
// voice a one-shot takes.
#pragma once

extern "C" {
// Makes the page's audio context and its output through the limiter; 0 when the browser
// has no Web Audio.
int sinkshot_web_sound_open();
// Starts decoding `length` bytes of a sound file (MP3 or WAV); returns the clip's handle.
unsigned sinkshot_web_sound_decode(const char* bytes, int length);
// 0 while the clip decodes; 1 once it can play, its length in seconds into `*seconds`;
// 2 when it cannot (the handle is forgotten then).
int sinkshot_web_sound_clip(unsigned clip, double* seconds);
// The audio context's clock in seconds. It stands still while the context is suspended
// (before the first gesture, while the page is hidden), as do the clips on it.
double sinkshot_web_sound_time();
// Plays `clip` once on `voice` at `gain`; `cut` (1) first stops what the voice still plays.
void sinkshot_web_sound_play(int voice, unsigned clip, float gain, int cut);
// 1: suspends a running context (the page is hidden); 0: resumes one suspended so.
void sinkshot_web_suspend_audio(int suspend);
}
