#pragma once

/// Sends the messages of the audio libraries under SDL through the game's quiet log: SDL's
/// warnings and errors as "quelvane: audio: TEXT", a few lines a second at most; ALSA's
/// reports while SDL looks for a sound card (eight lines on a machine without one) are
/// dropped, since a missing card only means a silent game. Safe to call more than once.
void RouteAudioLibraryLogs();
