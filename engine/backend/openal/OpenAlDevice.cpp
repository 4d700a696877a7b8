/*
 * Plays one-shot clips through OpenAL with a fixed set of sources as voices and one cached buffer
 * per file path. A clip passes from file bytes to a ClipDecoder ticket, then to PCM samples and a
 * device buffer, which PlayOneShot attaches to a free or stolen source. A device or context that
 * fails to open leaves the object silent: its calls then do nothing, and ReadyToPlay answers true
 * so that nobody waits. Pause and Resume share a list of the sources that were sounding.
 */
#include "engine/backend/openal/OpenAlDevice.h"

#include "engine/assets/Resources.h"
#include "engine/backend/openal/ClipDecoder.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace engine::backend {

namespace {
ALCdevice* Device(void* handle) { return static_cast<ALCdevice*>(handle); }
ALCcontext* Context(void* handle) { return static_cast<ALCcontext*>(handle); }
// ALC_OUTPUT_LIMITER_SOFT of the extension ALC_SOFT_output_limiter (alext.h).
constexpr ALCint OutputLimiterSoft = 0x199A;
} // namespace

OpenAlDevice::OpenAlDevice() {
    ALCdevice* openedDevice = alcOpenDevice(nullptr);
    if (!openedDevice) {
        Log::Warning("sound: no audio device opens; playing silently");
        return;
    }
    // One limiter on the mixed output, where the implementation has one (OpenAL Soft's
    // look-ahead limiter; it is on by default there, asked for here so that it stays on):
    // several clips that peak near full scale each may sound at once.
    const ALCint limiterOn[] = {OutputLimiterSoft, ALC_TRUE, 0};
    // The attribute belongs to the extension, so it is passed only where the extension exists;
    // elsewhere the context gets the defaults.
    const bool hasLimiter = alcIsExtensionPresent(openedDevice, "ALC_SOFT_output_limiter") == ALC_TRUE;
    Open(openedDevice, hasLimiter ? limiterOn : nullptr);
}

// Takes over the opened device: on failure it closes it here, so callers have nothing to clean up.
// The members are set only once the context is current, which lets the other methods use `context`
// as their test for a working device.
void OpenAlDevice::Open(void* openedDevice, const int* attributes) {
    ALCdevice* opened = Device(openedDevice);
    ALCcontext* createdContext = alcCreateContext(opened, attributes);
    if (!createdContext || !alcMakeContextCurrent(createdContext)) {
        Log::Warning("sound: the audio device gives no context; playing silently");
        if (createdContext) alcDestroyContext(createdContext);
        alcCloseDevice(opened);
        return;
    }
    device = opened;
    context = createdContext;
    sources.resize(MaxVoices, 0);
    // Generates all the sources or none: if the device cannot give MaxVoices, the call fails as a
    // whole and the loop below asks for them one at a time.
    alGenSources(MaxVoices, sources.data());
    if (alGetError() != AL_NO_ERROR) {
        // Fewer voices than asked for: keep the ones that exist.
        sources.clear();
        for (int i = 0; i < MaxVoices; ++i) {
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) break;
            sources.push_back(s);
        }
    }
    // Runs parallel to sources, index for index; 0 marks a voice that has not played yet.
    startedAt.assign(sources.size(), 0);
    for (ALuint s : sources) {
        // One-shots are not placed in space: they sound at the listener.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

// ALC_SOFT_loopback (alext.h): a device that mixes only when asked, into memory.
namespace {
using LoopbackOpen = ALCdevice*(ALC_APIENTRY*)(const ALCchar*);
using LoopbackRender = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
constexpr ALCint FormatChannelsSoft = 0x1990, FormatTypeSoft = 0x1991, StereoSoft = 0x1501, FloatSoft = 0x1406;
} // namespace

// Makes a device whose mix is fetched with Render instead of being played. Returns null when the
// extension, its entry point, the device or the context is not to be had.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Loopback(int rate, bool limiter) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    const auto open = reinterpret_cast<LoopbackOpen>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return nullptr;
    ALCdevice* opened = open(nullptr);
    if (!opened) return nullptr;
    // Stereo floats are what Render writes into its caller's array, so the format here and that
    // parameter have to change together.
    const ALCint attributes[] = {FormatChannelsSoft, StereoSoft, FormatTypeSoft, FloatSoft, ALC_FREQUENCY, rate,
                                 OutputLimiterSoft, limiter ? ALC_TRUE : ALC_FALSE, 0};
    std::unique_ptr<OpenAlDevice> made(new OpenAlDevice(Unopened{}));
    made->Open(opened, attributes);
    // Open has already closed the loopback device in this case, so dropping the object is enough.
    if (made->Silent()) return nullptr;
    return made;
}

// Mixes the next `frames` sample frames into `stereo`, which needs room for two floats per frame:
// 480 frames take 960 floats. Meant for a device made by Loopback; false means nothing was
// written.
bool OpenAlDevice::Render(float* stereo, int frames) {
    const auto render = reinterpret_cast<LoopbackRender>(alcGetProcAddress(Device(device), "alcRenderSamplesSOFT"));
    if (!context || !render) return false;
    render(Device(device), stereo, frames);
    return true;
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, so the sources
// go first. The context is then released before it is destroyed, and the device closes last.
OpenAlDevice::~OpenAlDevice() {
    if (!context) return;
    if (!sources.empty()) {
        for (ALuint s : sources) alSourceStop(s);
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    }
    for (auto& [path, buffer] : buffers)
        if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context));
    alcCloseDevice(Device(device));
}

// Returns the file's buffer, or 0 while it decodes or after it failed. A path moves from unknown
// to `decoding` to `buffers`, and a failure is stored there as 0, so a broken file is read and
// warned about once instead of at each shot.
unsigned OpenAlDevice::BufferFor(const std::string& filePath) {
    if (auto it = buffers.find(filePath); it != buffers.end()) return it->second;
    if (auto it = decoding.find(filePath); it != decoding.end()) {
        PcmSound sound;
        std::string why;
        const auto state = ClipDecoder::Take(it->second, sound, why);
        if (state == ClipDecoder::State::Pending) return 0;
        // Removed on success and failure alike, because ReadyToPlay takes a missing entry to mean
        // that the decode is over.
        decoding.erase(it);
        if (state == ClipDecoder::State::Failed) {
            Log::Warning("sound: " + filePath + ": " + why);
            return buffers[filePath] = 0;
        }
        return buffers[filePath] = MakeBuffer(filePath, sound);
    }
    const auto bytes = Resources::ReadFile(filePath);
    if (!bytes) {
        Log::Warning("sound: cannot read " + filePath);
        return buffers[filePath] = 0;
    }
    decoding[filePath] = ClipDecoder::Start(filePath, *bytes);
    // The path now has an entry in `decoding`, so this second call takes that branch and goes no
    // deeper.
    return BufferFor(filePath); // the desktop's decode is done already
}

// Treats a channel count other than 1 as stereo and a sample size other than 8 bits as 16.
// alBufferData copies the samples, so `sound` may be discarded afterwards.
unsigned OpenAlDevice::MakeBuffer(const std::string& filePath, const PcmSound& sound) {
    const ALenum format = sound.Channels == 1 ? (sound.BitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                              : (sound.BitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, sound.Samples.data(), static_cast<ALsizei>(sound.Samples.size()), sound.SampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("sound: " + filePath + " does not load into the device");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

// True means there is nothing left to wait for, not that the clip will sound: a failed file, an
// empty path and a silent device also answer true. Asking starts the decode if it has not begun,
// and collects it once done.
bool OpenAlDevice::ReadyToPlay(const AudioClip& clip) {
    if (!context || clip.FilePath.empty()) return true;
    BufferFor(clip.FilePath);
    return decoding.count(clip.FilePath) == 0;
}

// Returns an index into sources, not an OpenAL name, so that the caller can update startedAt too.
// When all voices are busy it stops the one started longest ago: with starts 5, 3 and 9, index 1
// is taken. Needs at least one source.
unsigned OpenAlDevice::FreeSource() {
    size_t oldest = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        ALint state = 0;
        alGetSourcei(sources[i], AL_SOURCE_STATE, &state);
        // A paused voice counts as busy, since Resume will continue it.
        if (state != AL_PLAYING && state != AL_PAUSED) return static_cast<unsigned>(i);
        if (startedAt[i] < startedAt[oldest]) oldest = i;
    }
    // A playing source does not accept another buffer, so it has to stop before the caller
    // attaches one.
    alSourceStop(sources[oldest]);
    return static_cast<unsigned>(oldest);
}

void OpenAlDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // A shot asked for while paused is dropped, not kept for Resume.
    if (!context || paused || sources.empty() || clip.FilePath.empty()) return;
    // A clip still decoding is silent here: DeferredAudioDevice holds its shots meanwhile.
    const ALuint buffer = BufferFor(clip.FilePath);
    if (!buffer) return;
    const unsigned index = FreeSource();
    const ALuint source = sources[index];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // OpenAL rejects a negative gain, so the scale is held between 0 and 4.
    alSourcef(source, AL_GAIN, std::clamp(volumeScale, 0.0f, 4.0f));
    alSourcePlay(source);
    // A growing count rather than a time, so two shots in the same instant still have an order for
    // FreeSource.
    startedAt[index] = ++serial;
}

// Loads ahead of the first shot, which would otherwise bear the file read and the decode itself.
void OpenAlDevice::Prepare(const AudioClip& clip) {
    if (context && !clip.FilePath.empty()) BufferFor(clip.FilePath);
}

void OpenAlDevice::Pause() {
    // A second Pause would find nothing playing and empty the list that Resume needs.
    if (!context || paused) return;
    paused = true;
    pausedSources.clear();
    for (ALuint s : sources) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        // Only sounding voices are noted: playing a finished source again would start its clip
        // from the beginning.
        if (state == AL_PLAYING) pausedSources.push_back(s);
    }
    if (!pausedSources.empty()) alSourcePausev(static_cast<ALsizei>(pausedSources.size()), pausedSources.data());
}

void OpenAlDevice::Resume() {
    if (!context || !paused) return;
    paused = false;
    // Playing a paused source continues it from where it stopped.
    if (!pausedSources.empty()) alSourcePlayv(static_cast<ALsizei>(pausedSources.size()), pausedSources.data());
    pausedSources.clear();
}

// Paused voices are not counted. Without a context sources is empty, so the answer is 0 and OpenAL
// is not called.
int OpenAlDevice::PlayingVoices() const {
    int playing = 0;
    for (ALuint s : sources) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++playing;
    }
    return playing;
}

} // namespace engine::backend
