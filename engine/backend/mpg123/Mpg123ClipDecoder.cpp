// Mpg123ClipDecoder: the desktop's ClipDecoder, at once, in memory: MP3 through libmpg123,
// as 16-bit PCM at the file's own rate (its gapless mode, on by default, drops the
// encoder's delay and padding, so a clip starts on its first sample, as it was made), and
// anything else as WAV (WavFile.h).
#include "engine/backend/openal/ClipDecoder.h"

#include <mpg123.h>

#include <map>
#include <memory>

namespace engine::backend::ClipDecoder {

namespace {
// Outcome of one decode: Sound holds samples to use only when Ok is true; otherwise Why gives the
// reason.
struct Result {
    bool Ok = false;
    PcmSound Sound;
    std::string Why;
};
// Finished decodes by ticket, each kept until Take collects it.
std::map<unsigned, Result> results;
unsigned nextTicket = 1;

// Feeds the whole file to the decoder in one go, then reads chunks until it wants more input or is
// done. The handle's deleter frees the decoder on each return path.
Result DecodeMp3(const std::string& bytes) {
    Result result;
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, &error), &mpg123_delete);
    if (!handle) {
        result.Why = mpg123_plain_strerror(error);
        return result;
    }
    // Setting MPG123_FLAGS replaces the whole set of flags, so gapless has to be named again
    // although it is a default.
    mpg123_param(handle.get(), MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the accepted output formats so that only those added below remain: mono, 16-bit, at
    // the listed rates. A stereo file therefore comes out as mono.
    mpg123_format_none(handle.get());
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(handle.get(), rate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK ||
        mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK) {
        result.Why = mpg123_strerror(handle.get());
        return result;
    }
    unsigned char chunk[16384];
    for (;;) {
        size_t got = 0;
        const int status = mpg123_read(handle.get(), chunk, sizeof chunk, &got);
        // Appended before the status is looked at, because a read that ends the stream may still
        // deliver bytes. When got is 0 this adds nothing.
        result.Sound.Samples.insert(result.Sound.Samples.end(), chunk, chunk + got);
        // Reported before the first samples, and the only place where the rate becomes known. One
        // channel and 16 bits are fixed by the formats accepted above.
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            result.Sound.SampleRate = static_cast<int>(rate);
            result.Sound.Channels = 1;
            result.Sound.BitsPerSample = 16;
            continue;
        }
        if (status == MPG123_OK) continue;
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) break; // the whole file is fed
        result.Why = mpg123_strerror(handle.get());
        return result;
    }
    // Input without a usable frame can end the loop with no error, so the missing rate or samples
    // are what reveal it.
    if (result.Sound.SampleRate <= 0 || result.Sound.Samples.empty()) {
        result.Why = "no MP3 frames";
        return result;
    }
    result.Ok = true;
    return result;
}

Result DecodeWav(const std::string& bytes) {
    Result result;
    if (auto sound = ParseWav(bytes, &result.Why)) {
        result.Sound = std::move(*sound);
        result.Ok = true;
    }
    return result;
}
} // namespace

// Decodes before returning, so the ticket's result is already waiting. The last four characters
// choose the decoder, case-sensitively: "hit.mp3" goes to MP3, while "hit.MP3" and all other names
// go to the WAV parser.
unsigned Start(const std::string& filePath, const std::string& bytes) {
    const bool mp3 = filePath.size() > 4 && filePath.compare(filePath.size() - 4, 4, ".mp3") == 0;
    const unsigned ticket = nextTicket++;
    results[ticket] = mp3 ? DecodeMp3(bytes) : DecodeWav(bytes);
    return ticket;
}

// Never answers Pending here, as Start has finished the work. A ticket can be taken once; a second
// Take fails with "no such decode". Only one output is written: sound on success, why on failure.
State Take(unsigned ticket, PcmSound& sound, std::string& why) {
    auto it = results.find(ticket);
    if (it == results.end()) {
        why = "no such decode";
        return State::Failed;
    }
    // Copied out because erasing the entry ends the life of what the iterator points to.
    const bool ok = it->second.Ok;
    if (ok) sound = std::move(it->second.Sound);
    else why = it->second.Why;
    results.erase(it);
    return ok ? State::Done : State::Failed;
}

} // namespace engine::backend::ClipDecoder
