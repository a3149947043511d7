/*
 * Plays wave effects and MIDI tunes through libraries opened with dlopen and called by looked-up
 * function pointers. Setup has three stages, the output device, the mixer on top of it and the
 * MIDI decoder on top of that, and each stage relies on the one below. Every stage keeps its own
 * state and is tried once; the outcome then stands for the life of the object. One tune is held at
 * a time, while loaded effects stay cached by path until the destructor frees them.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace kw {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;
// The number of effects that can sound at the same time; the tune does not use one of these
// channels.
constexpr int kMixChannels = 8;

constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Drivers that accept any request without a sound card behind them.
bool IsSilentDriver(const char* driver) {
    if (driver == nullptr) return true;
    const std::string_view name(driver);
    return name == "dummy" || name == "disk";
}

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Whether any sound output may be reachable: a driver asked for by name, a sound server's
// socket, or a playback device node. Without one SDL is not even loaded: loading it maps the
// sound server's client libraries, which never unload again.
bool SoundOutputMayExist() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir = runtime;
        if (Exists(dir / "pulse" / "native") || Exists(dir / "pipewire-0")) return true;
    }
    if (Exists("/dev/dsp")) return true;
    std::error_code ec;
    // When the directory cannot be opened, ec is set and the iterator equals the end, so the loop
    // body does not run.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        const std::string name = entry.path().filename().string();
        // ALSA names playback nodes like pcmC0D0p and capture nodes like pcmC0D0c, so the last
        // letter tells them apart.
        if (name.rfind("pcm", 0) == 0 && !name.empty() && name.back() == 'p') return true;
    }
    return false;
}

// Looks up one function of a loaded library; false when it is missing.
template <typename Function>
bool Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

// The functions of SDL the device needs, from the library loaded at run time.
struct SdlAudio::Sdl {
    void* library = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
    decltype(&SDL_GetNumAudioDevices) GetNumAudioDevices = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_setenv) SetEnv = nullptr;

    // Stops at the first function that is missing. The library handle stays set in that case, and
    // the caller has to close it.
    bool Load() {
        library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
        return library != nullptr && Find(library, "SDL_SetHint", SetHint) &&
               Find(library, "SDL_InitSubSystem", InitSubSystem) &&
               Find(library, "SDL_QuitSubSystem", QuitSubSystem) && Find(library, "SDL_Quit", Quit) &&
               Find(library, "SDL_GetCurrentAudioDriver", GetCurrentAudioDriver) &&
               Find(library, "SDL_GetNumAudioDevices", GetNumAudioDevices) &&
               Find(library, "SDL_OpenAudioDevice", OpenAudioDevice) &&
               Find(library, "SDL_CloseAudioDevice", CloseAudioDevice) && Find(library, "SDL_setenv", SetEnv);
    }
};

// The functions of SDL2_mixer, from the library loaded at the first sound.
struct SdlAudio::Mixer {
    void* library = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_SetSoundFonts) SetSoundFonts = nullptr;
    decltype(&Mix_HasMusicDecoder) HasMusicDecoder = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;  // of SDL, found through the mixer

    // Follows the same contract as the loader of SDL: after a failure a handle that is not null is
    // left for the caller to close.
    bool Load() {
        library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
        return library != nullptr && Find(library, "Mix_Init", Init) && Find(library, "Mix_Quit", Quit) &&
               Find(library, "Mix_OpenAudio", OpenAudio) && Find(library, "Mix_CloseAudio", CloseAudio) &&
               Find(library, "Mix_AllocateChannels", AllocateChannels) &&
               Find(library, "Mix_SetSoundFonts", SetSoundFonts) &&
               Find(library, "Mix_HasMusicDecoder", HasMusicDecoder) && Find(library, "Mix_LoadMUS", LoadMUS) &&
               Find(library, "Mix_FreeMusic", FreeMusic) && Find(library, "Mix_PlayMusic", PlayMusic) &&
               Find(library, "Mix_HaltMusic", HaltMusic) && Find(library, "Mix_PlayingMusic", PlayingMusic) &&
               Find(library, "Mix_LoadWAV_RW", LoadWAV_RW) && Find(library, "Mix_FreeChunk", FreeChunk) &&
               Find(library, "Mix_PlayChannelTimed", PlayChannelTimed) &&
               Find(library, "Mix_HaltChannel", HaltChannel) && Find(library, "SDL_RWFromFile", RWFromFile);
    }
};

// The first candidate that is a regular file wins, so the order of the list is the order of
// preference.
std::filesystem::path InstalledSoundFont() {
    constexpr std::array<const char*, 2> kCandidates = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
    for (const char* candidate : kCandidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

SdlAudio::SdlAudio(bool acceptSilentDriver) : acceptSilentDriver_(acceptSilentDriver) {}

// Takes the stages down in reverse order. Channels are halted before their chunks are freed, since
// a playing channel still reads its chunk, and the audio subsystem goes last because the mixer
// plays through it.
SdlAudio::~SdlAudio() {
    if (mixerState_ == State::Ready) {
        CloseMidi();
        mixer_->HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) mixer_->FreeChunk(chunk);
        mixer_->CloseAudio();
        mixer_->Quit();
    }
    if (device_ == State::Ready) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::EnsureDevice() {
    if (device_ != State::NotTried) return device_ == State::Ready;
    // The failure is recorded before anything is tried, so each early return below leaves it in
    // place and later calls do not probe again.
    device_ = State::Unavailable;
    if (!SoundOutputMayExist()) return false;
    auto sdl = std::make_unique<Sdl>();
    if (!sdl->Load()) {
        if (sdl->library != nullptr) dlclose(sdl->library);
        return false;
    }
    // The hint has to be set before the subsystem starts; it keeps SDL from installing its own
    // handlers for interrupt and termination signals.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool found = sdl->InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 (acceptSilentDriver_ || !IsSilentDriver(sdl->GetCurrentAudioDriver()));
    if (found) {
        // A device that opens is there, even when the driver cannot list its devices.
        SDL_AudioSpec want{};
        want.freq = kFrequency;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = kChunkSize;
        // A trial opening of the default device. Allowing no changes makes SDL convert if the
        // hardware differs, and the device is closed at once because the mixer opens it for itself
        // later.
        const SDL_AudioDeviceID id = sdl->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        found = id != 0;
        if (found) sdl->CloseAudioDevice(id);
    }
    if (!found) {
        // No sound here: SDL and what it loaded are given back.
        sdl->Quit();
        dlclose(sdl->library);
        return false;
    }
    // The count can be 0 or negative when the driver cannot list its devices; the trial opening
    // has shown that one exists, so 1 is reported then.
    const int listed = sdl->GetNumAudioDevices(0);
    waveDevices_ = listed > 0 ? listed : 1;
    soundFont_ = InstalledSoundFont();
    // The pointer is handed over only on success, so a Ready state guarantees that sdl_ is set.
    sdl_ = std::move(sdl);
    device_ = State::Ready;
    return true;
}

bool SdlAudio::EnsureMixer() {
    if (mixerState_ != State::NotTried) return mixerState_ == State::Ready;
    mixerState_ = State::Unavailable;
    if (!EnsureDevice()) return false;
    auto mixer = std::make_unique<Mixer>();
    // The order of the test matters: OpenAudio is a null pointer unless Load has found every
    // function.
    if (!mixer->Load() || mixer->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        if (mixer->library != nullptr) dlclose(mixer->library);
        return false;
    }
    mixer->AllocateChannels(kMixChannels);
    mixer_ = std::move(mixer);
    mixerState_ = State::Ready;
    return true;
}

// The sound font path is filled in by EnsureDevice, so that must have run before this call.
// OpenMidi sees to it by counting the MIDI devices first; otherwise the path would be empty and
// the failure would be remembered.
bool SdlAudio::EnsureMidi() {
    if (midi_ != State::NotTried) return midi_ == State::Ready;
    midi_ = State::Unavailable;
    if (soundFont_.empty() || !EnsureMixer()) return false;
    // The MIDI decoder reads the sound font named here whenever it loads a tune.
    sdl_->SetEnv("SDL_SOUNDFONTS", soundFont_.c_str(), 1);
    mixer_->SetSoundFonts(soundFont_.c_str());
    // Init returns the set of decoders that are ready, so the MIDI bit is tested by itself. The
    // mixer must also list a decoder of that name before tunes are accepted.
    if ((mixer_->Init(MIX_INIT_MID) & MIX_INIT_MID) == 0 || mixer_->HasMusicDecoder("MIDI") != SDL_TRUE)
        return false;
    midi_ = State::Ready;
    return true;
}

int SdlAudio::WaveOutputDevices() { return EnsureDevice() ? waveDevices_ : 0; }

int SdlAudio::MidiOutputDevices() { return EnsureDevice() && !soundFont_.empty() ? 1 : 0; }

// The previous tune is closed even if the new one then fails to load, so after a false result no
// tune is held.
bool SdlAudio::OpenMidi(const std::filesystem::path& file) {
    CloseMidi();
    if (MidiOutputDevices() == 0 || !EnsureMidi()) return false;
    music_ = mixer_->LoadMUS(file.c_str());
    return music_ != nullptr;
}

bool SdlAudio::PlayMidi() {
    if (music_ == nullptr) return false;
    // The 0 asks for no repeats. A tune that is not null implies that the mixer is ready, which is
    // why mixer_ is used without a check.
    return mixer_->PlayMusic(music_, 0) == 0;
}

void SdlAudio::StopMidi() {
    if (music_ != nullptr) mixer_->HaltMusic();
}

// Clearing the pointer makes a second call do nothing, so OpenMidi and the destructor can call
// this whether or not a tune is held.
void SdlAudio::CloseMidi() {
    if (music_ == nullptr) return;
    mixer_->HaltMusic();
    mixer_->FreeMusic(music_);
    music_ = nullptr;
}

// Without a tune the answer is false. A tune that is opened but not yet started already counts as
// stopped.
bool SdlAudio::MidiStopped() { return music_ != nullptr && mixer_->PlayingMusic() == 0; }

// Needs a ready mixer. The returned chunk belongs to the cache, so callers must not free it.
Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    SDL_RWops* source = mixer_->RWFromFile(key.c_str(), "rb");
    if (source == nullptr) return nullptr;
    // The 1 makes the mixer close the source itself, also when decoding fails.
    Mix_Chunk* chunk = mixer_->LoadWAV_RW(source, 1);
    // A failed load is not cached, so the next request for that path tries the file again.
    if (chunk != nullptr) chunks_.emplace(key, chunk);
    return chunk;
}

void SdlAudio::PlayWave(const std::filesystem::path& file) {
    if (!EnsureMixer()) return;
    // The first -1 picks a free channel and the last sets no time limit. With all channels busy
    // the call fails and the effect is dropped without a report.
    if (Mix_Chunk* chunk = Chunk(file)) mixer_->PlayChannelTimed(-1, chunk, 0, -1);
}

}  // namespace kw
