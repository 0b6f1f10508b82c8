/*
 * Writes replays as JSON text and reads them back under strict limits. EncodeReplay builds the
 * text by hand so that each stroke takes one line, using nlohmann::json only to escape the name
 * and print floats. DecodeReplay parses with nlohmann::json without exceptions, then walks the
 * document with a Reader that records only the first problem. Later Reader calls see that failure
 * and do nothing, so the walk can go on without a check after each step. The range of hole numbers
 * is left to VerifyReplay.
 */
#include "play/replay_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "course/limits.h"
#include "play/tournament.h"

namespace {

using Json = nlohmann::json;

// Example: 12.3f widens to 12.300000190734863 and is written with those digits, which
// Reader::Float accepts as exactly that float.
std::string Number(float value) {
    // A float widened to double is exact, and the shortest decimal of that double reads back
    // to it, and so to the float.
    return Json(static_cast<double>(value)).dump();
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Zoë" is four bytes but three
// characters.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Reads the document front to back; the first problem stops it with its reason.
class Reader {
public:
    bool Failed() const { return !reason_.empty(); }
    const std::string& Reason() const { return reason_; }
    // Only the first reason is kept, so later failures that follow from it do not replace it.
    void Fail(std::string reason) {
        if (reason_.empty()) reason_ = std::move(reason);
    }

    // Returns null once any failure has happened; the Integer and Array calls fed by it treat null
    // as nothing to read.
    const Json* Member(const Json& object, const char* key, const char* what) {
        if (Failed()) return nullptr;
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(std::string(what) + " is missing");
            return nullptr;
        }
        return &*found;
    }
    // A null value means a failure was already recorded, so this yields 0 without adding a second
    // reason.
    int Integer(const Json* value, long long lowest, long long highest, const char* what) {
        if (!value) return 0;
        if (!value->is_number_integer()) {
            Fail(std::string(what) + " is not a whole number");
            return 0;
        }
        // Unsigned values beyond the long long range are clamped to its maximum before the cast,
        // so 18446744073709551615 fails the range test instead of wrapping negative.
        const long long number =
            value->is_number_unsigned()
                ? static_cast<long long>(std::min<std::uint64_t>(
                      value->get<std::uint64_t>(), std::numeric_limits<long long>::max()))
                : value->get<long long>();
        if (number < lowest || number > highest) {
            Fail(std::string(what) + " is out of range");
            return 0;
        }
        // Every caller passes bounds that fit in int, so this narrowing keeps the value.
        return static_cast<int>(number);
    }
    float Float(const Json& value, const char* what) {
        if (Failed()) return 0;
        if (!value.is_number()) {
            Fail(std::string(what) + " is not a number");
            return 0;
        }
        // JSON integers pass too, read as doubles. A value is kept only if narrowing to float and
        // widening back gives the same double: 12.300000190734863 passes, 12.3 does not, and 1e39
        // overflows the float and is refused.
        const double number = value.get<double>();
        const float narrowed = static_cast<float>(number);
        if (!std::isfinite(number) || static_cast<double>(narrowed) != number) {
            Fail(std::string(what) + " is not a 32-bit float");
            return 0;
        }
        return narrowed;
    }
    const Json* Array(const Json* value, std::size_t most, const char* what) {
        if (!value) return nullptr;
        if (!value->is_array()) {
            Fail(std::string(what) + " is not a list");
            return nullptr;
        }
        // The length is checked before any element is read.
        if (value->size() > most) {
            Fail(std::string(what) + " is too long");
            return nullptr;
        }
        return value;
    }

private:
    std::string reason_;
};

ReplayStroke ReadStroke(Reader& in, const Json& value) {
    ReplayStroke stroke;
    if (!value.is_array() || value.size() != 6) {
        in.Fail("a stroke is not a list of six numbers");
        return stroke;
    }
    // The face must lie in 1..kMaxFaces; each Float call after a failure returns 0 and does
    // nothing.
    stroke.face = in.Integer(&value[0], 1, kMaxFaces, "a stroke's face");
    stroke.x = in.Float(value[1], "a stroke's position");
    stroke.y = in.Float(value[2], "a stroke's position");
    stroke.z = in.Float(value[3], "a stroke's position");
    stroke.vx = in.Float(value[4], "a stroke's velocity");
    stroke.vy = in.Float(value[5], "a stroke's velocity");
    return stroke;
}

ReplayHole ReadHole(Reader& in, const Json& value) {
    ReplayHole played;
    if (!value.is_object()) {
        in.Fail("a hole is not an object");
        return played;
    }
    // Range is VerifyReplay's to judge, with a reason that names the hole.
    played.hole = in.Integer(in.Member(value, "hole", "a hole's number"), -1000000, 1000000,
                             "a hole's number");
    // More than kStrokeLimit strokes is refused here, before VerifyReplay ever sees the hole.
    const Json* strokes =
        in.Array(in.Member(value, "strokes", "a hole's strokes"), kStrokeLimit, "a hole's strokes");
    if (strokes)
        for (const Json& stroke : *strokes)
            if (!in.Failed()) played.strokes.push_back(ReadStroke(in, stroke));
    return played;
}

}  // namespace

std::string EncodeReplay(const Replay& replay) {
    // Follows the layout the header shows. The replay's own physics value is written, not
    // kPhysicsVersion, so a replay keeps the version it was made under.
    std::string text = "{\n  \"format\": " + std::to_string(kReplayFormat) +
                       ",\n  \"physics\": " + std::to_string(replay.physics) + ",\n  \"name\": " +
                       Json(replay.name).dump(-1, ' ', false, Json::error_handler_t::replace) +
                       ",\n  \"holes\": [";
    for (std::size_t h = 0; h < replay.holes.size(); ++h) {
        const ReplayHole& played = replay.holes[h];
        text += h == 0 ? "\n" : ",\n";
        text += "    {\"hole\": " + std::to_string(played.hole) + ", \"strokes\": [";
        for (std::size_t s = 0; s < played.strokes.size(); ++s) {
            const ReplayStroke& stroke = played.strokes[s];
            text += s == 0 ? "\n" : ",\n";
            // The face is an int and is written as one; only the five floats go through Number.
            text += "      [" + std::to_string(stroke.face);
            for (float value : {stroke.x, stroke.y, stroke.z, stroke.vx, stroke.vy})
                text += ", " + Number(value);
            text += "]";
        }
        text += "\n    ]}";
    }
    text += "\n  ]\n}\n";
    return text;
}

ReplayRead DecodeReplay(std::string_view text) {
    // The size cap comes before parsing, so over-large text is never parsed.
    if (text.size() > kMostReplayBytes) return {std::nullopt, "it is larger than any replay"};
    // The null callback and the false flag make parse return a discarded value on malformed text
    // instead of throwing.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "it is not JSON text"};
    if (!document.is_object()) return {std::nullopt, "it is not a replay"};

    Reader in;
    const Json* format = in.Member(document, "format", "the format");
    // A wrong format stops at once with its own reason. A missing format is recorded by Member
    // and, since it is the first failure, is the reason reported at the end.
    if (format && (!format->is_number_integer() || format->get<long long>() != kReplayFormat))
        return {std::nullopt, "it is in a format this game does not read"};
    Replay replay;
    replay.physics = in.Integer(in.Member(document, "physics", "the physics version"), 0,
                                std::numeric_limits<int>::max(), "the physics version");
    // Each name test may fail, but only the first reason is kept. Bytes from 0x80 up are allowed
    // because they make up UTF-8 characters.
    if (const Json* name = in.Member(document, "name", "the name")) {
        if (!name->is_string()) {
            in.Fail("the name is not text");
        } else {
            replay.name = name->get<std::string>();
            if (CharacterCount(replay.name) > static_cast<std::size_t>(kMostReplayNameLength))
                in.Fail("the name is longer than 16 characters");
            for (unsigned char c : replay.name)
                if (c < 0x20 || c == 0x7F) in.Fail("the name holds control characters");
        }
    }
    const Json* holes =
        in.Array(in.Member(document, "holes", "the holes"), kHoleCount, "the list of holes");
    if (holes)
        for (const Json& hole : *holes)
            if (!in.Failed()) replay.holes.push_back(ReadHole(in, hole));
    // Any failure, wherever it happened, discards the whole replay.
    if (in.Failed()) return {std::nullopt, in.Reason()};
    return {std::move(replay), ""};
}
