/*
 * Turns a SavedTournament into file bytes and back. EncodeTournament has a Writer lay the body
 * down field by field through the Write* helpers, then wraps it in a header and a checksum.
 * DecodeTournament tests magic, format, lengths and checksum before a Reader walks the body
 * through the matching Read* helpers in the same order. Each Read* helper keeps its values within
 * the ranges play indexes with, and CheckProgress then tests fields against each other. A change
 * to the field order in any Write* function must be made in its Read* partner too, or files of the
 * same format number are misread.
 */
#include "play/saved_tournament.h"

#include <array>
#include <cmath>
#include <cstring>

// The file: "QVTS", the format number (16 bits), the length of the body (32 bits), the
// body, and the CRC-32 of everything before it. Numbers are little-endian; floats are
// their exact bits, so that a continued tournament rolls on bit for bit.
namespace {
constexpr char kMagic[4] = {'Q', 'V', 'T', 'S'};
// Four bytes of magic, two of format and four of body length: 4 + 2 + 4 = 10.
constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kCheckSize = 4;
constexpr int kNameBytes = 64;  // 16 characters of up to four bytes each
// Largest count of unentered results a file may hold; ReadBody refuses a larger count byte.
constexpr int kMostResults = 1 + kSeriesCount;
// Every player plays every hole, each to the stroke limit.
constexpr int kMostStrokes = kPlayerSlots * kHoleCount * kStrokeLimit;
// Largest magnitudes F32Within accepts for positions, velocities and the view's spin; a larger
// stored value is refused.
constexpr float kMostCoordinate = 10000.0f;
constexpr float kMostVelocity = 1000.0f;
constexpr float kMostAngle = 1.0e7f;

// Bit at a time: 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
// polynomial is XORed in only on a set bit, without a branch; the register starts as all ones and
// is inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends little-endian fields to a growing string and never fails, so the body's length is known
// only once WriteBody has finished.
class Writer {
public:
    void U8(int value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    // Low byte first; U8 keeps only the low eight bits, so a negative value goes out in two's
    // complement form.
    void U16(int value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<int>(value >> shift));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    // The bit pattern goes out unchanged, so the reader gets back exactly the float that was
    // written, signed zero included.
    void F32(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }
    // A one-byte length and then the bytes; the cut at kNameBytes keeps the length within a byte
    // and within what Reader::Text accepts.
    void Text(const std::string& text) {
        const std::string kept = text.substr(0, kNameBytes);
        U8(static_cast<int>(kept.size()));
        bytes_ += kept;
    }
    // Returned by reference so EncodeTournament can append the body and move the finished string
    // out.
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads the body front to back; the first value that is missing or out of range stops it
// with its reason, and every later read gives 0.
class Reader {
public:
    // Holds a view, not a copy, so the bytes passed in must outlive the Reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Failed() const { return !reason_.empty(); }
    const std::string& Reason() const { return reason_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    // Only the first reason is kept, so the message names the earliest problem even though reading
    // carries on.
    void Fail(const std::string& reason) {
        if (reason_.empty()) reason_ = reason;
    }

    // Once failed, every read gives 0 without moving on, so U16, U32 and F32 built on it give 0 as
    // well and callers need not test after each field.
    int U8() {
        if (Failed()) return 0;
        if (at_ >= bytes_.size()) {
            Fail("the file is cut short");
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(U8()) << shift;
        return value;
    }
    // The low byte goes into a variable first because the two operands of | may be evaluated in
    // either order, and reading both inside one expression could swap the bytes.
    int U16() {
        const int low = U8();
        return low | U8() << 8;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() {
        const std::uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    /// A number that must lie within lowest..highest.
    int Within(int value, int lowest, int highest, const char* what) {
        // On failure the lowest bound is returned, so even a refused field leaves an in-range
        // value behind.
        if (value < lowest || value > highest) {
            Fail(std::string(what) + " is out of range");
            return lowest;
        }
        return value;
    }
    int U8Within(int lowest, int highest, const char* what) {
        return Within(U8(), lowest, highest, what);
    }
    int SignedU8Within(int lowest, int highest, const char* what) {
        // The byte is taken as signed, so 0xFF reads as -1, the value the turn order keeps for an
        // empty position.
        return Within(static_cast<std::int8_t>(U8()), lowest, highest, what);
    }
    float F32Within(float most, const char* what) {
        const float value = F32();
        // NaN and infinities fail isfinite; fabs bounds both signs, so -20000 against
        // kMostCoordinate fails just as 20000 does.
        if (!std::isfinite(value) || std::fabs(value) > most) {
            Fail(std::string(what) + " is not a sound number");
            return 0.0f;
        }
        return value;
    }
    std::string Text() {
        const int size = U8Within(0, kNameBytes, "a name's length");
        // The size is checked against the bytes still left, so a length byte of 64 with 10 bytes
        // remaining fails as cut short rather than giving a shorter name.
        if (Failed() || bytes_.size() - at_ < static_cast<std::size_t>(size)) {
            Fail("the file is cut short");
            return {};
        }
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        // Bytes from 0x80 upwards pass, so multibyte characters are kept; only control codes and
        // DEL are refused.
        for (unsigned char c : text)
            if (c < 0x20 || c == 0x7F) Fail("a name holds control characters");
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string reason_;
};

// The face and then eleven floats, in the order ReadBall reads them.
void WriteBall(Writer& out, const BallState& ball) {
    out.U8(ball.face);
    for (float value : {ball.x, ball.y, ball.z, ball.prevX, ball.prevY, ball.prevZ, ball.vx,
                        ball.vy, ball.vz, ball.speed, ball.heading})
        out.F32(value);
}

BallState ReadBall(Reader& in) {
    BallState ball;
    // Here the face only has to be at least 1; CheckProgress later tests it against the face count
    // of the current hole.
    ball.face = in.U8Within(1, kMaxFaces, "a ball's face");
    for (float* value : {&ball.x, &ball.y, &ball.z, &ball.prevX, &ball.prevY, &ball.prevZ})
        *value = in.F32Within(kMostCoordinate, "a ball's position");
    for (float* value : {&ball.vx, &ball.vy, &ball.vz, &ball.speed})
        *value = in.F32Within(kMostVelocity, "a ball's velocity");
    ball.heading = in.F32Within(360.0f, "a ball's heading");
    return ball;
}

// Totals are not written: ReadPlayer rebuilds them from the per-hole values, so they cannot
// disagree.
void WritePlayer(Writer& out, const PlayerRecord& player) {
    out.Text(player.name);
    out.U8(static_cast<int>(player.status));
    for (int h = 1; h <= kHoleCount; ++h) {
        out.U8(player.strokes[h]);
        // A negative count such as -2 goes out as the byte 0xFE and comes back through int8_t as
        // -2.
        out.U8(player.overPar[h]);
        out.U8(player.holeDone[h]);
    }
    for (int s = kSeries6; s <= kSeries36; ++s) out.U8(player.seriesEntered[s]);
}

PlayerRecord ReadPlayer(Reader& in, const Course& course) {
    PlayerRecord player;
    player.name = in.Text();
    player.status = static_cast<PlayerStatus>(in.U8Within(0, 2, "a player's status"));
    for (int h = 1; h <= kHoleCount; ++h) {
        // A hole ends at the seventh stroke, or scores 9 after the stroke limit.
        player.strokes[h] = in.U8Within(0, kStrokeLimitScore, "a stroke count");
        // ApplyStrokeLimit turns a count that reaches the limit straight into the limit's score,
        // so with the numbers above a count of 8 never arises.
        if (player.strokes[h] == kStrokeLimitScore - 1) in.Fail("a stroke count is out of range");
        // Over par is recomputed when a player's turn begins, so an unplayed hole may
        // already show its negative par.
        player.overPar[h] = static_cast<std::int8_t>(in.U8());
        // Zero always passes; otherwise the value must equal strokes minus par, so on a par-3 hole
        // 4 strokes allow only 0 or 1, and 0 strokes allow only 0 or -3.
        if (player.overPar[h] != 0 && player.overPar[h] != player.strokes[h] - course[h].par)
            in.Fail("a count over par does not match its strokes");
        player.holeDone[h] = static_cast<std::uint8_t>(in.U8Within(0, 1, "a hole-done flag"));
        if (player.holeDone[h] && player.strokes[h] == 0) in.Fail("a finished hole has no strokes");
        // Summed as each hole is read, so the totals match the per-hole values by construction.
        player.totalStrokes += player.strokes[h];
        player.totalOverPar += player.overPar[h];
    }
    for (int s = kSeries6; s <= kSeries36; ++s)
        player.seriesEntered[s] = static_cast<std::uint8_t>(in.U8Within(0, 1, "a series flag"));
    return player;
}

// Each hole's strokes take 16 bits and the total takes 32; ReadResult accepts in each either
// NoResult or a real score.
void WriteResult(Writer& out, const FameResult& result) {
    out.U8(result.series);
    out.U8(result.hole);
    out.Text(result.name);
    for (int k = 1; k <= kHoleCount; ++k) out.U16(result.strokes[k]);
    out.I32(result.total);
}

FameResult ReadResult(Reader& in) {
    FameResult result;
    result.series = in.U8Within(0, kSeries36, "a result's list");
    // A result of list 0 must name a hole from 1 upwards; the other lists may give hole 0.
    result.hole = in.U8Within(result.series == 0 ? 1 : 0, kHoleCount, "a result's hole");
    result.name = in.Text();
    for (int k = 1; k <= kHoleCount; ++k) {
        result.strokes[k] = in.U16();
        // Within is called only for its failure here; its return value is dropped, so the stored
        // count is the one read.
        if (result.strokes[k] != NoResult) in.Within(result.strokes[k], 1, 9, "a result's strokes");
    }
    result.total = in.I32();
    // At most 9 strokes on each of the kHoleCount holes.
    if (result.total != NoResult) in.Within(result.total, 1, 9 * kHoleCount, "a result's total");
    return result;
}

// Hole, player and face take one byte each, then position and velocity, in the order ReadStroke
// reads them.
void WriteStroke(Writer& out, const RecordedStroke& stroke) {
    out.U8(stroke.hole);
    out.U8(stroke.player);
    out.U8(stroke.face);
    for (float value : {stroke.x, stroke.y, stroke.z, stroke.vx, stroke.vy}) out.F32(value);
}

RecordedStroke ReadStroke(Reader& in) {
    RecordedStroke stroke;
    stroke.hole = in.U8Within(1, kHoleCount, "a stroke's hole");
    stroke.player = in.U8Within(1, kPlayerSlots, "a stroke's player");
    stroke.face = in.U8Within(1, kMaxFaces, "a stroke's face");
    for (float* value : {&stroke.x, &stroke.y, &stroke.z})
        *value = in.F32Within(kMostCoordinate, "a stroke's position");
    for (float* value : {&stroke.vx, &stroke.vy})
        *value = in.F32Within(kMostVelocity, "a stroke's velocity");
    return stroke;
}

// The fields added by format 2 come after everything format 1 held, so both formats share the same
// leading layout.
void WriteBody(Writer& out, const SavedTournament& saved) {
    const Tournament& t = saved.tournament;
    out.U8(static_cast<int>(saved.playState));
    out.U32(saved.random);
    out.U8(static_cast<int>(t.holeCountMode));
    out.U8(static_cast<int>(t.holeOrder));
    out.U8(static_cast<int>(t.playerOrder));
    for (int h = 1; h <= kHoleCount; ++h) out.U8(t.holeSelected[h]);
    out.U8(t.currentHole);
    // Index 0 is written too: ChooseNextHole marks the hole it leaves, which is 0 on its first
    // call after StartTournament.
    for (int h = 0; h <= kHoleCount; ++h) out.U8(t.holePlayed[h]);
    out.U8(t.currentPlayer);
    out.U8(t.previousPlayer);
    // Both end positions are included, and CheckProgress requires the last one to be 0.
    for (int position = 0; position <= kPlayerSlots + 1; ++position) out.U8(t.turnOrder[position]);
    out.U8(t.turnIndex);
    for (int p = 1; p <= kPlayerSlots; ++p) WritePlayer(out, t.players[p]);
    for (int p = 0; p <= kPlayerSlots; ++p) WriteBall(out, t.playerBall[p]);
    WriteBall(out, saved.ball);
    out.F32(saved.view.spin);
    out.F32(saved.view.roll);
    out.F32(saved.view.tilt);
    out.U8(saved.intro.frame);
    out.U8(saved.intro.length);
    out.F32(saved.intro.spinStep);
    out.U16(saved.stroke.wallHits);
    out.U8(saved.stroke.uhPlayed ? 1 : 0);
    // One byte of count; ReadBody refuses more than kMostResults.
    out.U8(static_cast<int>(saved.unenteredResults.size()));
    for (const FameResult& result : saved.unenteredResults) WriteResult(out, result);
    // Since format 2: who reached each result, and every stroke played so far.
    for (const FameResult& result : saved.unenteredResults) out.U8(result.player);
    // Sixteen bits of count; ReadBody refuses more than kMostStrokes.
    out.U16(static_cast<int>(t.strokes.size()));
    for (const RecordedStroke& stroke : t.strokes) WriteStroke(out, stroke);
}

// What the fields read must agree on before play may index its tables with them.
void CheckProgress(Reader& in, const SavedTournament& saved, const Course& course) {
    const Tournament& t = saved.tournament;
    const bool over = saved.playState == PlayState::TournamentOver;
    // Only a tournament still in play must have a playing current player and balls on faces the
    // current hole has.
    if (!over) {
        // A current player of 0 fails before the status lookup is made.
        if (t.currentPlayer < 1 || t.players[t.currentPlayer].status != PlayerStatus::Playing)
            in.Fail("the player to play is not playing");
        // currentHole was read within 1..kHoleCount, so the course may be indexed with it.
        const int faces = course[t.currentHole].faceCount;
        if (saved.ball.face > faces) in.Fail("the ball lies on a face the hole does not have");
        // Only the balls of playing slots are tested; other slots' balls are not.
        for (int p = 1; p <= kPlayerSlots; ++p)
            if (t.players[p].status == PlayerStatus::Playing && t.playerBall[p].face > faces)
                in.Fail("a ball lies on a face the hole does not have");
    }
    bool anyPlayer = false;
    for (int p = 1; p <= kPlayerSlots; ++p)
        anyPlayer = anyPlayer || t.players[p].status != PlayerStatus::Absent;
    if (!anyPlayer) in.Fail("it has no players");
    // BuildTurnOrder leaves 0 at this end position, and ScanFrom stops there.
    if (t.turnOrder[kPlayerSlots + 1] != 0) in.Fail("the turn order has lost its end");
}

// Reads in the order WriteBody wrote; after a failure the remaining fields hold 0 or fallback
// values, and DecodeTournament then discards the result.
SavedTournament ReadBody(Reader& in, const Course& course, int format) {
    SavedTournament saved;
    Tournament& t = saved.tournament;
    // The state is checked against the four allowed values one by one rather than as a range.
    const int state = in.U8();
    // A tournament is kept between turns: never while no tournament runs or a ball rolls.
    if (state != static_cast<int>(PlayState::Aiming) &&
        state != static_cast<int>(PlayState::Sinking) &&
        state != static_cast<int>(PlayState::TurnIntro) &&
        state != static_cast<int>(PlayState::TournamentOver))
        in.Fail("the play state is out of range");
    saved.playState = static_cast<PlayState>(state);
    saved.random = in.U32();
    t.holeCountMode = static_cast<HoleCountMode>(in.U8Within(0, 4, "the number of holes"));
    t.holeOrder = static_cast<HoleOrder>(in.U8Within(0, 2, "the hole order"));
    t.playerOrder = static_cast<PlayerOrder>(in.U8Within(0, 2, "the player order"));
    for (int h = 1; h <= kHoleCount; ++h)
        t.holeSelected[h] = static_cast<std::uint8_t>(in.U8Within(0, 1, "a hole selection"));
    t.currentHole = in.U8Within(1, kHoleCount, "the current hole");
    for (int h = 0; h <= kHoleCount; ++h)
        t.holePlayed[h] = static_cast<std::uint8_t>(in.U8Within(0, 1, "a hole-played flag"));
    t.currentPlayer = in.U8Within(0, kPlayerSlots, "the current player");
    t.previousPlayer = in.U8Within(0, kPlayerSlots, "the previous player");
    // Each position holds -1 for empty, 0 for an end, or a player slot.
    for (int position = 0; position <= kPlayerSlots + 1; ++position)
        t.turnOrder[position] = in.SignedU8Within(-1, kPlayerSlots, "the turn order");
    t.turnIndex = in.U8Within(0, kPlayerSlots + 1, "the turn index");
    for (int p = 1; p <= kPlayerSlots; ++p) t.players[p] = ReadPlayer(in, course);
    for (int p = 0; p <= kPlayerSlots; ++p) t.playerBall[p] = ReadBall(in);
    saved.ball = ReadBall(in);
    saved.view.spin = in.F32Within(kMostAngle, "the view's spin");
    saved.view.roll = in.F32Within(360.0f, "the view's roll");
    saved.view.tilt = in.F32Within(360.0f, "the view's tilt");
    saved.intro.frame = in.U8Within(0, 255, "the turn intro");
    saved.intro.length = in.U8Within(10, 90, "the turn intro's length");
    // The spin step must be exactly 2 or -2 as written, bit for bit.
    saved.intro.spinStep = in.F32();
    if (saved.intro.spinStep != 2.0f && saved.intro.spinStep != -2.0f)
        in.Fail("the turn intro's spin is out of range");
    saved.stroke.wallHits = in.U16();
    saved.stroke.uhPlayed = in.U8Within(0, 1, "the stroke's flags") == 1;
    const int results = in.U8Within(0, kMostResults, "the number of results");
    // Stops at the first failure, so a damaged record cannot drive further reads.
    for (int r = 0; r < results && !in.Failed(); ++r)
        saved.unenteredResults.push_back(ReadResult(in));
    // Format 1 files end here: their results keep the default player and the stroke list stays
    // empty.
    if (format >= 2) {
        for (FameResult& result : saved.unenteredResults)
            result.player = in.U8Within(0, kPlayerSlots, "a result's player");
        const int strokes = in.U16();
        // The count is tested before any stroke is read, and the loop stops at the first failure.
        if (strokes > kMostStrokes) in.Fail("it holds more strokes than a tournament can");
        for (int s = 0; s < strokes && !in.Failed(); ++s) t.strokes.push_back(ReadStroke(in));
    }
    // Cross-checks run only after a clean read, because after a failure the fields may hold
    // fallback values.
    if (!in.Failed()) CheckProgress(in, saved, course);
    return saved;
}
}  // namespace

// The body is built first so its length can go into the header; the CRC covers magic, format,
// length and body and is appended last, so a 500-byte body gives a file of 10 + 500 + 4 = 514
// bytes.
std::string EncodeTournament(const SavedTournament& saved) {
    Writer body;
    WriteBody(body, saved);
    Writer file;
    for (char c : kMagic) file.U8(c);
    file.U16(kTournamentFormat);
    file.U32(static_cast<std::uint32_t>(body.Bytes().size()));
    file.Bytes() += body.Bytes();
    file.U32(Crc32(file.Bytes()));
    return std::move(file.Bytes());
}

TournamentVerdict DecodeTournament(std::string_view bytes, const Course& course) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return {std::nullopt, "the file is not a saved tournament"};
    // Reading starts after the magic, so a file shorter than 10 bytes fails inside this Reader as
    // cut short.
    Reader header(bytes.substr(sizeof kMagic));
    const int format = header.U16();
    const std::uint32_t length = header.U32();
    if (header.Failed()) return {std::nullopt, header.Reason()};
    // Format 1 had no strokes: its tournament goes on, its earlier holes without replays.
    if (format != 1 && format != kTournamentFormat)
        return {std::nullopt, "it was saved in format " + std::to_string(format) +
                                  ", which this version of the game does not read"};
    // The header reads succeeded, so bytes.size() is at least kHeaderSize and the subtraction
    // cannot wrap.
    if (bytes.size() - kHeaderSize < static_cast<std::size_t>(length) + kCheckSize)
        return {std::nullopt, "the file is cut short"};
    // After the test above, only a file that is too long reaches this test.
    if (bytes.size() != kHeaderSize + length + kCheckSize)
        return {std::nullopt, "the file goes on past its end"};
    // The checksum is tested before any body field is read, so a damaged body is refused as a
    // whole.
    Reader check(bytes.substr(kHeaderSize + length));
    if (check.U32() != Crc32(bytes.substr(0, kHeaderSize + length)))
        return {std::nullopt, "its check value does not match its contents"};

    Reader body(bytes.substr(kHeaderSize, length));
    SavedTournament saved = ReadBody(body, course, format);
    // Bytes left over after the last field are refused as well.
    if (!body.Failed() && !body.AtEnd()) body.Fail("the tournament goes on past its end");
    if (body.Failed()) return {std::nullopt, body.Reason()};
    return {std::move(saved), ""};
}
