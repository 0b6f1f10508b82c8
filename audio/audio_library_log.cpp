#include "audio/audio_library_log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "audio/synth_log.h"

namespace {
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void WriteSdlMessage(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority >= SDL_LOG_PRIORITY_WARN) WriteQuietLine("audio", message);
}
}  // namespace

void RouteAudioLibraryLogs() {
    // SDL loads the same libasound at run time, so the handler set here is the one it uses.
    snd_lib_error_set_handler(DropAlsaMessage);
    SDL_LogSetOutputFunction(WriteSdlMessage, nullptr);
}
