#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <string_view>
#include <system_error>

namespace kw {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;
constexpr int kMixChannels = 8;

// Drivers that accept any request without a sound card behind them.
bool IsSilentDriver(const char* driver) {
    if (driver == nullptr) return true;
    const std::string_view name(driver);
    return name == "dummy" || name == "disk";
}

}  // namespace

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

SdlAudio::~SdlAudio() {
    if (state_ != State::Open) return;
    CloseMidi();
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::EnsureOpen() {
    if (state_ != State::NotTried) return state_ == State::Open;
    state_ = State::Unavailable;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (!acceptSilentDriver_ && IsSilentDriver(SDL_GetCurrentAudioDriver())) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The MIDI decoder reads the sound font named here whenever it loads a tune.
    const std::filesystem::path font = InstalledSoundFont();
    if (!font.empty()) {
        SDL_setenv("SDL_SOUNDFONTS", font.c_str(), 1);
        Mix_SetSoundFonts(font.c_str());
    }
    const bool midi = !font.empty() && (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    // The device opened, so there is at least one output even when the driver cannot
    // list its devices.
    const int listed = SDL_GetNumAudioDevices(0);
    waveDevices_ = listed > 0 ? listed : 1;
    soundFont_ = midi && Mix_HasMusicDecoder("MIDI") == SDL_TRUE;
    state_ = State::Open;
    return true;
}

int SdlAudio::WaveOutputDevices() { return EnsureOpen() ? waveDevices_ : 0; }

int SdlAudio::MidiOutputDevices() { return EnsureOpen() && soundFont_ ? 1 : 0; }

bool SdlAudio::OpenMidi(const std::filesystem::path& file) {
    CloseMidi();
    if (MidiOutputDevices() == 0) return false;
    music_ = Mix_LoadMUS(file.c_str());
    return music_ != nullptr;
}

bool SdlAudio::PlayMidi() {
    if (music_ == nullptr) return false;
    return Mix_PlayMusic(music_, 0) == 0;
}

void SdlAudio::StopMidi() {
    if (music_ != nullptr) Mix_HaltMusic();
}

void SdlAudio::CloseMidi() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudio::MidiStopped() { return music_ != nullptr && Mix_PlayingMusic() == 0; }

Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk != nullptr) chunks_.emplace(key, chunk);
    return chunk;
}

void SdlAudio::PlayWave(const std::filesystem::path& file) {
    if (!EnsureOpen()) return;
    if (Mix_Chunk* chunk = Chunk(file)) Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace kw
