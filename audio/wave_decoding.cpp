/*
 * Decodes a WAVE held in memory through SDL, then converts it to mono signed 16-bit samples at
 * kMixRate with an SDL_AudioCVT. Each step that fails copies SDL's error text into fault and
 * returns no samples.
 */
#include "audio/wave_decoding.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "audio/audio_format.h"

std::optional<std::vector<std::int16_t>> DecodeWave(const std::vector<std::uint8_t>& bytes,
                                                    std::string& fault) {
    // A cut-off data chunk means a damaged file, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec stored{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 passed as freesrc makes SDL close the stream itself.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &stored, &data, &length)) {
        fault = SDL_GetError();
        return std::nullopt;
    }
    // Frees SDL's copy of the wave on every return below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(data, &SDL_FreeWAV);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, stored.format, stored.channels, stored.freq, AUDIO_S16SYS, 1,
                          kMixRate) < 0) {
        fault = SDL_GetError();
        return std::nullopt;
    }
    // SDL_ConvertAudio converts in place and may grow the data up to len_mult times, so 1000 bytes
    // with len_mult 4 need a 4000-byte buffer.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * conversion.len_mult);
    std::memcpy(buffer.data(), data, length);
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
        fault = SDL_GetError();
        return std::nullopt;
    }
    // len_cvt is only filled in by a conversion, so an unconverted wave keeps its loaded length.
    const int converted = conversion.needed ? conversion.len_cvt : conversion.len;
    // Two bytes make one 16-bit sample.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(converted) / 2);
    std::memcpy(samples.data(), buffer.data(), samples.size() * 2);
    return samples;
}
