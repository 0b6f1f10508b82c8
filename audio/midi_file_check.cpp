/*
 * Checks a Standard MIDI File's structure without playing it. MidiFileFault reads the header chunk
 * and then walks the chunks until it has found the number of track chunks the header declares,
 * skipping chunks of other kinds. It hands each track's byte range to TrackFault. TrackFault walks
 * the events one by one, with running status, and returns the first fault as a phrase. An empty
 * string means no fault was found.
 */
#include "audio/midi_file_check.h"

#include <cstddef>
#include <optional>

namespace {
using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // Reads `size` bytes with the most significant first: bytes 00 06 give 6.
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

/// Reads a variable-length quantity (at most four bytes) at `at` before `end`.
std::optional<std::uint32_t> VariableLength(const Bytes& bytes, std::size_t& at, std::size_t end) {
    // Each byte adds seven bits, and a set top bit means another byte follows: 81 00 gives 128.
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return std::nullopt;
        const std::uint8_t byte = bytes[at++];
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    // A quantity whose fourth byte still has its top bit set is refused.
    return std::nullopt;
}

/// The data bytes that follow a channel message's status byte.
int DataBytes(std::uint8_t status) {
    const int kind = status & 0xF0;
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
    // messages carry two.
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::string TrackFault(const Bytes& bytes, std::size_t at, std::size_t end) {
    std::uint8_t runningStatus = 0;
    while (at < end) {
        if (!VariableLength(bytes, at, end)) return "a delta time runs past its track";
        if (at >= end) return "a track ends inside an event";
        std::uint8_t status = bytes[at];
        // A byte with its top bit set is a new status. A byte without it reuses the last channel
        // status, and that byte is left in place to be read as data.
        if (status & 0x80) {
            ++at;
        } else if (runningStatus == 0) {
            return "a data byte without a status";
        } else {
            status = runningStatus;
        }
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            // A meta event has a type byte before its length, so it is stepped over here.
            if (status == 0xFF && at++ >= end) return "a meta event runs past its track";
            const auto length = VariableLength(bytes, at, end);
            // The length is compared with the bytes left rather than adding it to `at`, so a huge
            // length cannot wrap around.
            if (!length || *length > end - at) return "an event runs past its track";
            at += *length;
            // Meta and system exclusive events cancel running status, so a data byte after one of
            // them is a fault.
            runningStatus = 0;
        } else if (status >= 0xF0) {
            return "a system message inside a track";
        } else {
            runningStatus = status;
            for (int i = 0; i < DataBytes(status); ++i) {
                if (at >= end || (bytes[at] & 0x80)) return "a channel message is cut short";
                ++at;
            }
        }
    }
    return "";
}
}  // namespace

std::string MidiFileFault(const Bytes& bytes) {
    if (bytes.size() < 14 || BigEndian(bytes, 0, 4) != 0x4D546864 /* MThd */)
        return "not a MIDI file";
    const std::uint32_t headerLength = BigEndian(bytes, 4, 4);
    const std::uint32_t format = BigEndian(bytes, 8, 2);
    const std::uint32_t tracks = BigEndian(bytes, 10, 2);
    const std::uint32_t division = BigEndian(bytes, 12, 2);
    if (headerLength < 6 || format > 2 || tracks == 0 || division == 0)
        return "its header is damaged";
    // The header chunk's 8-byte id and length come before its body, so the next chunk starts right
    // after both.
    std::size_t at = 8 + static_cast<std::size_t>(headerLength);
    // Chunks of other kinds may stand between the tracks; they are skipped.
    for (std::uint32_t found = 0; found < tracks;) {
        if (at + 8 > bytes.size()) return "a track is missing";
        const std::uint32_t length = BigEndian(bytes, at + 4, 4);
        // The earlier check makes at + 8 no larger than the size, so this subtraction cannot wrap.
        if (length > bytes.size() - at - 8) return "a track runs past the end of the file";
        if (BigEndian(bytes, at, 4) == 0x4D54726B /* MTrk */) {
            if (std::string fault = TrackFault(bytes, at + 8, at + 8 + length); !fault.empty())
                return fault;
            ++found;
        }
        at += 8 + static_cast<std::size_t>(length);
    }
    return "";
}
